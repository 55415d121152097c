/*
 * Scans the C++ sources, forms and style sheets for resource paths, then looks each path up at run
 * time. The first half fills a map from path to the first file naming it; the second half walks
 * that map and gathers the failures, so one run reports them together.
 */
#include <QtTest>

#include <QDirIterator>
#include <QImageReader>
#include <QRegularExpression>

// Every resource path the sources name is in the program and, for a picture,
// decodes: a missing one shows as an empty button, with no word of it.
class TestResources : public QObject
{
    Q_OBJECT
private slots:
    void namedResourcesExist()
    {
        const QRegularExpression path(QStringLiteral(":/rec/[^\"'<)\\s]+"));
        QMap<QString, QString> named; // path -> first file naming it
        const QStringList folders{"app",     "toolkit", "motordb", "axis",  "motion",   "servo",
                                  "results", "ddr",     "linear",  "regen", "platform", "rec"};
        for (const QString &folder : folders) {
            // Raw text is searched, comments included. A folder that does not exist yields no
            // files and no failure, so the list above must follow a renamed folder.
            QDirIterator it(QStringLiteral(SELVANTRA_SOURCE_DIR "/") + folder,
                            {"*.cpp", "*.h", "*.ui", "*.qss"}, QDir::Files,
                            QDirIterator::Subdirectories);
            while (it.hasNext()) {
                QFile file(it.next());
                QVERIFY(file.open(QIODevice::ReadOnly));
                const QString text = QString::fromUtf8(file.readAll());
                for (auto m = path.globalMatch(text); m.hasNext();) {
                    const QString found = m.next().captured();
                    if (!named.contains(found))
                        named.insert(found, it.fileName());
                }
            }
        }
        // A wrong source directory or pattern would leave the map empty and the checks below with
        // nothing to fail on.
        QVERIFY(named.size() > 20);
        QStringList missing;
        for (auto it = named.cbegin(); it != named.cend(); ++it) {
            const QString &p = it.key();
            if (!QFile::exists(p)) {
                missing << p + " (" + it.value() + ")";
                continue;
            }
            // A file with no recognised picture format needs only to exist. A .pdf goes on to the
            // decode even when no format is found.
            if (QImageReader::imageFormat(p).isEmpty() && !p.endsWith(".qss") &&
                !p.endsWith(".pdf"))
                continue;
            if (!p.endsWith(".qss") && QImage(p).isNull())
                missing << p + " does not decode (" + it.value() + ")";
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral("; "))));
    }
};

QTEST_MAIN(TestResources)
#include "tst_resources.moc"
