#ifndef DIALOGSTYLE_H
#define DIALOGSTYLE_H

class QString;
class QWidget;

// Style loading of the shell's dialogs: reads a style-sheet resource into
// sheet (kept as it was when the resource cannot be opened) and sets it on
// every descendant of root whose meta-object class is className.
void applySheetToClass(QWidget *root, const QString &resource, const char *className,
                       QString *sheet);

// The four form sheets: line edits, combo boxes, labels, push buttons.
void applyDialogStyleSheets(QWidget *root);

#endif // DIALOGSTYLE_H
