/*
 * Lets a test run through code that blocks in modal windows. Steps are queued with then() or the
 * common answers before the blocking call; a timer then polls from within the windows' own event
 * loops, records the active window in seen and runs the next step on it. The script must live
 * until the windows are gone. Tests check seen, unexpected and done() afterwards.
 */
#ifndef MODALSCRIPT_H
#define MODALSCRIPT_H

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <functional>

// Answers the modal windows a test provokes, one scripted step per window in
// the order they come up, and records what each showed. A modal window that
// no step is left for is closed and recorded as unexpected, so a test fails
// instead of hanging.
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
        // At interval 0 the timer fires whenever an event loop is idle, including the nested loop
        // of a modal exec(), where the test's own code is held up.
        timer.setInterval(0);
        QObject::connect(&timer, &QTimer::timeout, [this] { poll(); });
        timer.start();
    }

    ModalScript &then(std::function<void(QWidget *)> step)
    {
        steps.append(std::move(step));
        return *this;
    }

    // Common answers.
    ModalScript &clickBox(QMessageBox::StandardButton button = QMessageBox::Cancel)
    {
        // The box must offer this button. A window that is no message box is closed, so the test
        // goes on and fails on what seen recorded.
        return then([button](QWidget *w) {
            if (auto *box = qobject_cast<QMessageBox *>(w))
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
            dialog->selectFile(path);
            // accept() is protected in QFileDialog but public in QDialog, so the call goes through
            // the base class.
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

    QList<Seen> seen;
    int unexpected = 0;
    bool done() const { return steps.isEmpty(); }

private:
    void poll()
    {
        QWidget *w = QApplication::activeModalWidget();
        // The window answered last can still be up on later ticks; without this test it would use
        // up the next window's step.
        if (!w || w == last || !w->isVisible())
            return;
        last = w;
        Seen s;
        s.className = QString::fromLatin1(w->metaObject()->className());
        s.title = w->windowTitle();
        if (auto *box = qobject_cast<QMessageBox *>(w))
            s.text = box->text();
        if (auto *dialog = qobject_cast<QFileDialog *>(w))
            s.filters = dialog->nameFilters();
        // Recorded before the step runs, as the step may close and destroy the window.
        seen.append(s);
        if (steps.isEmpty()) {
            ++unexpected;
            w->close();
            return;
        }
        // Taken off the list before it runs, so done() means that each step was started.
        const auto step = steps.takeFirst();
        step(w);
    }

    QTimer timer;
    QList<std::function<void(QWidget *)>> steps;
    // Becomes null when the window is deleted, so a new window at the same address still counts as
    // new.
    QPointer<QWidget> last;
};

#endif // MODALSCRIPT_H
