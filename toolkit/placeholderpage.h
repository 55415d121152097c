#ifndef PLACEHOLDERPAGE_H
#define PLACEHOLDERPAGE_H

class QWidget;
class QString;

// Gives a page that is not built yet one centred label with its name.
void addPlaceholderLabel(QWidget *page, const QString &name);

#endif // PLACEHOLDERPAGE_H
