#include <QtTest>
#include <QLabel>
#include <QLineEdit>

#include "motordb/motordatadia.h"

class TestMotordataDia : public QObject
{
    Q_OBJECT
private:
    static QString text(const QDialog &d, const char *name)
    {
        const auto *edit = d.findChild<QLineEdit *>(QLatin1String(name));
        return edit ? edit->text() : QStringLiteral("<no %1>").arg(QLatin1String(name));
    }

private slots:
    void showsOneServoRecord()
    {
        const QStringList row{"MVMA2-13100-20AB", "AC220V", "中惯量", "18.8", "130", "4.77", "14.3",
                              "2000", "3000", "1000", "17Bit绝对值", "带抱闸"};
        MotordataDia dia(row, nullptr);
        QCOMPARE(dia.windowTitle(), QStringLiteral("电机详情"));
        QCOMPARE(dia.size(), QSize(618, 281));
        const struct { const char *edit; int index; const char *label; const char *caption; } fields[] = {
            {"motorModel", 0, "label_21", "电机型号"},
            {"voltageEdit", 1, "label_23", "电压等级(V)"},
            {"ratedTorqueEdit", 5, "label_24", "额定转矩(Nm)"},
            {"ratedSpeedEdit", 7, "label_25", "额定转速(r/min)"},
            {"flangeEdit", 4, "label_26", "法兰号(mm)"},
            {"maxInertiaEdit", 3, "label_27", "最大惯量(kg·cm²)"},
            {"motorPowerEdit", 9, "label_28", "电机功率(W)"}, // the record holds watts
            {"maxTorqueEdit", 6, "label_29", "最大转矩(Nm)"},
            {"maxSpeedEdit", 8, "label_30", "最大转速(r/min)"},
            {"encoderEdit", 10, "label_31", "编码器"},
            {"otherSpecificationEdit", 11, "label_32", "其他规格"},
        };
        for (const auto &f : fields) {
            QCOMPARE(text(dia, f.edit), row.at(f.index));
            const auto *label = dia.findChild<QLabel *>(QLatin1String(f.label));
            QVERIFY(label);
            QCOMPARE(label->text(), QString::fromUtf8(f.caption));
        }
        const QList<QLineEdit *> edits = dia.findChildren<QLineEdit *>();
        QCOMPARE(edits.size(), 11);
        for (const QLineEdit *e : edits) {
            QVERIFY(e->isReadOnly());
            QVERIFY(e->text() != row.at(2)); // the inertia class is shown nowhere
            QCOMPARE(e->alignment(), Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
        }
        if (qEnvironmentVariableIsSet("SELVANTRA_SHOTS"))
            dia.grab().save(QStringLiteral("/tmp/motordatadia.png"));
    }

    void shortRowLeavesFieldsEmpty()
    {
        MotordataDia dia(QStringList{"X-1", "DC24V", "低惯量", "0.026", "40"}, nullptr);
        QCOMPARE(text(dia, "flangeEdit"), QStringLiteral("40"));
        QCOMPARE(text(dia, "ratedTorqueEdit"), QString());
        QCOMPARE(text(dia, "otherSpecificationEdit"), QString());
    }
};

QTEST_MAIN(TestMotordataDia)
#include "tst_motordatadia.moc"
