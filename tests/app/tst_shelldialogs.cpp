/*
 * Runs three modal dialogs and checks what each reports after it closes, along with its texts,
 * styles and read-only state. Each test builds its own dialog and reaches the widgets by object
 * name, so renaming a widget breaks the lookup at run time, not at compile time. Since exec()
 * blocks, the user's actions are queued in a ModalScript beforehand and the results are read from
 * the dialog afterwards.
 */
#include <QtTest>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

#include "app/newdialog.h"
#include "toolkit/textindialog.h"
#include "app/venderdia.h"
#include "support/modalscript.h"
#include "toolkit/formstyle.h"
#include <memory>

// Qt Test runs a slot once per row of the slot with the same name plus _data. Column names and
// types there must match the QFETCH calls, or the test aborts.
class TestShellDialogs : public QObject
{
    Q_OBJECT
private slots:
    void savePromptChoice_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("choice");
        QTest::newRow("保存工程") << "pushButton" << 1;
        QTest::newRow("不保存工程") << "pushButton_2" << 2;
        QTest::newRow("中止新建") << "pushButton_3" << 3;
        // The empty button name selects the closeWindow() branch, and 0 stands for no button
        // chosen.
        QTest::newRow("window closed") << "" << 0;
    }
    void savePromptChoice()
    {
        QFETCH(QString, button);
        QFETCH(int, choice);
        NewDialog prompt;
        QCOMPARE(prompt.windowTitle(), QStringLiteral("新建工程"));
        QVERIFY(prompt.findChild<QLabel *>("label")->text().contains(
            QStringLiteral("工程数据有更新。是否要保存更改？")));
        ModalScript script;
        if (button.isEmpty())
            script.closeWindow();
        else
            script.clickButton(button);
        // Every way out closes the dialog, so the modal result is always "rejected".
        QCOMPARE(prompt.exec(), int(QDialog::Rejected));
        // With the same exec() result for every row, choice() is what tells the four ways out
        // apart.
        QCOMPARE(prompt.choice(), choice);
        QVERIFY(script.done());
    }

    void savePromptEscapeIsNoChoice()
    {
        NewDialog prompt;
        ModalScript script;
        // Escape rejects a Qt dialog by default without clicking a button, so it must read the
        // same 0 as a closed window.
        script.then([](QWidget *w) { QTest::keyClick(w, Qt::Key_Escape); });
        prompt.exec();
        QCOMPARE(prompt.choice(), 0);
    }

    void savePromptButtons()
    {
        NewDialog prompt;
        QCOMPARE(prompt.findChild<QPushButton *>("pushButton")->text(), QStringLiteral("保存工程"));
        QCOMPARE(prompt.findChild<QPushButton *>("pushButton_2")->text(),
                 QStringLiteral("不保存工程"));
        QCOMPARE(prompt.findChild<QPushButton *>("pushButton_3")->text(),
                 QStringLiteral("中止新建"));
        QCOMPARE(prompt.size(), QSize(373, 140));
    }

    void textInput_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("inputText");
        // An empty search is still accepted. Its text equals that of a cancel, so only the
        // accepted flag separates the two.
        QTest::newRow("search empty") << ""
                                      << "okBtn" << true << "";
        // The text comes back untrimmed, with both outer spaces kept.
        QTest::newRow("search keeps spaces") << " SM-40 "
                                             << "okBtn" << true << " SM-40 ";
        // Text typed before a cancel must not leak out: "SM-40" goes in, inputText stays empty.
        QTest::newRow("cancel after typing") << "SM-40"
                                             << "noBtn" << false << "";
    }
    void textInput()
    {
        QFETCH(QString, typed);
        QFETCH(QString, button);
        QFETCH(bool, accepted);
        QFETCH(QString, inputText);
        TextInDialog dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("请输入电机型号"));
        QCOMPARE(dialog.findChild<QPushButton *>("okBtn")->text(), QStringLiteral("搜索"));
        QCOMPARE(dialog.findChild<QPushButton *>("noBtn")->text(), QStringLiteral("取消"));
        QVERIFY(!dialog.accepted);
        ModalScript script;
        // Runs while exec() is blocking. The text is set first because the click ends the dialog.
        script.then([typed, button](QWidget *w) {
            w->findChild<QLineEdit *>("lineEdit")->setText(typed);
            w->findChild<QPushButton *>(button)->click();
        });
        dialog.exec();
        QCOMPARE(dialog.accepted, accepted);
        QCOMPARE(dialog.inputText, inputText);
    }

    // The prompt styles only its labels and buttons; the text input takes the
    // forms' four sheets.
    void dialogStyles_data()
    {
        QTest::addColumn<bool>("prompt");
        QTest::addColumn<QString>("object");
        QTest::addColumn<QString>("resource");
        QTest::newRow("prompt label") << true << "label"
                                      << ":/rec/lable.qss";
        QTest::newRow("prompt button") << true << "pushButton_3"
                                       << ":/rec/pushBtn.qss";
        QTest::newRow("input line") << false << "lineEdit"
                                    << ":/rec/Edit.qss";
        QTest::newRow("input button") << false << "okBtn"
                                      << ":/rec/pushBtn.qss";
    }
    void dialogStyles()
    {
        QFETCH(bool, prompt);
        QFETCH(QString, object);
        QFETCH(QString, resource);
        std::unique_ptr<QDialog> dialog;
        if (prompt)
            dialog.reset(new NewDialog);
        else
            dialog.reset(new TextInDialog);
        const QString sheet = readStyleSheet(resource);
        // Without this check, a missing resource could compare equal to a widget with no style at
        // all.
        QVERIFY(!sheet.isEmpty());
        // styleSheet() returns only the widget's own sheet, so one inherited from the dialog would
        // not pass.
        QCOMPARE(dialog->findChild<QWidget *>(object)->styleSheet(), sheet);
    }

    void versionNotes_data()
    {
        QTest::addColumn<QString>("version");
        QTest::newRow("catalogue version") << "目录版本 2026.12\n第二行";
        QTest::newRow("no version text") << "";
    }
    void versionNotes()
    {
        QFETCH(QString, version);
        VenderDia dialog(version);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("版本更新"));
        auto *upper = dialog.findChild<QTextEdit *>("textEdit");
        auto *lower = dialog.findChild<QTextEdit *>("textEdit_2");
        QCOMPARE(upper->toPlainText(), version);
        QVERIFY(upper->isReadOnly());
        QVERIFY(!lower->isReadOnly());
        // split() keeps empty parts, so the final line break yields an empty eleventh entry.
        const QStringList lines = lower->toPlainText().split('\n');
        QCOMPARE(lines.size(), 11); // ten lines, each ended by a line break
        QCOMPARE(lines.first(), QStringLiteral("V1.0.4软件BUG修复"));
        // Index 0 holds the heading, so the note numbered 9 sits at index 9.
        QCOMPARE(lines[9], QStringLiteral("9.优化模型计算界面数据值显示 时间11.20"));
        QVERIFY(lines.last().isEmpty());
    }
};

// Supplies main() with the application object that widgets need. The moc include follows because
// the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestShellDialogs)
#include "tst_shelldialogs.moc"
