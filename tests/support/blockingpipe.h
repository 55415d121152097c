#pragma once

// A named pipe where a reader expects a file. Opening it for reading blocks
// until something opens it for writing: a reader that does not refuse it
// would hang. After a grace time a helper thread opens the writing end once
// (and closes it) so that such a reader comes back and the test can fail
// instead of hanging; rescued() says whether that was needed.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <atomic>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

class BlockingPipe
{
public:
    explicit BlockingPipe(const QString &path) : m_path(QFile::encodeName(path))
    {
        m_made = mkfifo(m_path.constData(), 0600) == 0;
        m_thread = std::thread([this] {
            using namespace std::chrono;
            const auto start = steady_clock::now();
            while (!m_stop) {
                std::this_thread::sleep_for(milliseconds(20));
                if (steady_clock::now() - start < seconds(2))
                    continue;
                // Succeeds only while a reader is blocked in its open.
                const int fd = ::open(m_path.constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) {
                    m_rescued = true;
                    ::close(fd);
                }
            }
        });
    }
    ~BlockingPipe()
    {
        m_stop = true;
        m_thread.join();
        ::unlink(m_path.constData());
    }
    BlockingPipe(const BlockingPipe &) = delete;
    BlockingPipe &operator=(const BlockingPipe &) = delete;

    bool isMade() const { return m_made; }
    bool rescued() const { return m_rescued; }

private:
    QByteArray m_path;
    bool m_made = false;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_rescued{false};
    std::thread m_thread;
};
