#ifndef MODALSCRIPT_H
#define MODALSCRIPT_H

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QFileDialog>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <QLineEdit>

// Answers the modal windows a test provokes, one scripted step per window in
// the order they come up, and records what each showed. A modal window that
// no step is left for is closed and recorded as unexpected, so a test fails
// instead of hanging. The newest script in a test is the one that answers.
class ModalScript : public QObject
{
public:
    struct Seen
    {
        QString className;
        QString title;
        QString text;        // message box text
        QStringList filters; // file dialog name filters
    };

    ModalScript()
    {
        timer.setInterval(0);
        QObject::connect(&timer, &QTimer::timeout, [this] { poll(); });
        timer.start();
        scripts().append(this);
    }
    ~ModalScript() override { scripts().removeAll(this); }

    ModalScript &then(std::function<void(QWidget *)> step)
    {
        steps.append(std::move(step));
        return *this;
    }

    // Common answers.
    ModalScript &clickBox(QMessageBox::StandardButton button = QMessageBox::Cancel)
    {
        return then([button](QWidget *w) {
            auto *box = qobject_cast<QMessageBox *>(w);
            if (box && box->button(button))
                box->button(button)->click();
            else
                w->close();
        });
    }
    ModalScript &clickButton(const QString &objectName)
    {
        return then([objectName](QWidget *w) {
            if (auto *b = w->findChild<QAbstractButton *>(objectName))
                b->click();
            else
                w->close();
        });
    }
    ModalScript &closeWindow()
    {
        return then([](QWidget *w) { w->close(); });
    }
    ModalScript &chooseFile(const QString &path)
    {
        return then([path](QWidget *w) {
            auto *dialog = qobject_cast<QFileDialog *>(w);
            if (!dialog) {
                w->close();
                return;
            }
            typeFileName(dialog, path);
            static_cast<QDialog *>(dialog)->accept();
        });
    }
    // The file type picked in the dialog's type box, then the name typed.
    ModalScript &chooseFile(const QString &path, const QString &nameFilter)
    {
        return then([path, nameFilter](QWidget *w) {
            auto *dialog = qobject_cast<QFileDialog *>(w);
            if (!dialog) {
                w->close();
                return;
            }
            dialog->selectNameFilter(nameFilter);
            typeFileName(dialog, path);
            static_cast<QDialog *>(dialog)->accept();
        });
    }
    ModalScript &cancelFile()
    {
        return then([](QWidget *w) {
            if (auto *dialog = qobject_cast<QDialog *>(w))
                dialog->reject();
            else
                w->close();
        });
    }

    // As the user types it: selectFile() leaves a focused name field alone.
    static void typeFileName(QFileDialog *dialog, const QString &path)
    {
        if (auto *edit = dialog->findChild<QLineEdit *>("fileNameEdit"))
            edit->setText(path);
        else
            dialog->selectFile(path);
    }

    QList<Seen> seen;
    int unexpected = 0;
    bool done() const { return steps.isEmpty(); }

private:
    // Only the newest script answers, so an older one in the same test stays quiet.
    static QList<ModalScript *> &scripts()
    {
        static QList<ModalScript *> all;
        return all;
    }

    void poll()
    {
        if (scripts().isEmpty() || scripts().last() != this)
            return;
        QWidget *w = QApplication::activeModalWidget();
        if (!w || !w->isVisible() || handled.contains(w))
            return;
        handled.append(w);
        Seen s;
        s.className = QString::fromLatin1(w->metaObject()->className());
        s.title = w->windowTitle();
        if (auto *box = qobject_cast<QMessageBox *>(w))
            s.text = box->text();
        if (auto *dialog = qobject_cast<QFileDialog *>(w))
            s.filters = dialog->nameFilters();
        seen.append(s);
        if (steps.isEmpty()) {
            ++unexpected;
            w->close();
            return;
        }
        // Run outside the timer: a step may open the next modal window, which
        // this timer must still be able to answer.
        const auto step = steps.takeFirst();
        QPointer<QWidget> target(w);
        QTimer::singleShot(0, [step, target] {
            if (target)
                step(target);
        });
    }

    QTimer timer;
    QList<std::function<void(QWidget *)>> steps;
    // Windows already answered; one comes back to the top when a box it opened closes.
    QList<QPointer<QWidget>> handled;
};

// Whether the next file dialog opens in the current directory rather than
// where an earlier dialog of the run went: with a fresh current directory and
// an earlier dialog elsewhere, open(script) opens it, and the script notes its
// folder and cancels it. The current directory is put back.
inline bool fileDialogStartsInTheCurrentFolder(const std::function<void(ModalScript &)> &open)
{
    QTemporaryDir here;
    QTemporaryDir elsewhere;
    const QString previous = QDir::currentPath();
    if (!QDir::setCurrent(here.path()))
        return false;
    {
        ModalScript earlier;
        earlier.chooseFile(elsewhere.filePath("x.txt"));
        QFileDialog::getSaveFileName(nullptr, "earlier", elsewhere.path());
    }
    QString startedIn;
    {
        ModalScript script;
        script.then([&startedIn](QWidget *w) {
            startedIn = qobject_cast<QFileDialog *>(w)->directory().absolutePath();
            static_cast<QDialog *>(w)->reject();
        });
        open(script);
    }
    QDir::setCurrent(previous);
    return QFileInfo(startedIn).canonicalFilePath() == QFileInfo(here.path()).canonicalFilePath();
}

#endif // MODALSCRIPT_H
