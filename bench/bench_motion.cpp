#include <QtTest>

#include "motion/motionprofile.h"

// Every edit on the motion page recomputes the whole profile, so a long profile
// must be solved, integrated and sampled well within one screen frame (16 ms).
class BenchMotion : public QObject
{
    Q_OBJECT
private slots:
    void profileOf200Segments_data()
    {
        QTest::addColumn<int>("longPhases");
        QTest::newRow("defaults of the four kinds") << 0;
        QTest::newRow("every phase sampled in 1000 steps") << 1;
    }

    void profileOf200Segments()
    {
        QFETCH(int, longPhases);
        QVector<MotionSegment> segments{MotionSegment()};
        QVector<int> inputTypes{0};
        for (int i = 0; i < 200; ++i) {
            const int kind = 1 + i % 4;
            MotionSegment s = defaultSegment(kind);
            if (longPhases) { // stretch each phase past 10 s: the most samples there can be
                s.time = kind == 3 ? 45 : 30;
                s.acceleration = s.deceleration = kind == 3 ? 1.0 / 15 : 0.1;
                s.distance = 20;
                s.pause = 10;
            }
            segments.append(s);
            inputTypes.append(kind >= 3 ? 1 : kind == 2 ? 2 : 0);
        }
        MotionProfile profile;
        QVERIFY(profile.recompute(segments, inputTypes));
        QBENCHMARK
        {
            profile.recompute(segments, inputTypes, EditedCell{101, TimeColumn});
        }
        // One sample per time: where two phases meet they share it.
        QCOMPARE(profile.samples.size(), longPhases ? 450001 : 22501);
    }
};

QTEST_MAIN(BenchMotion)
#include "bench_motion.moc"
