#ifndef SPREADWORK_H
#define SPREADWORK_H

#include <QThread>
#include <QVector>
#include <QtConcurrent>
#include <numeric>

// Runs work(i) for every i below n, spread over the processor's cores when
// there are enough to be worth it (a project of many axes); work(i) must
// touch nothing that work(j) touches.
template <typename Work>
void forEachIndex(int n, const Work &work)
{
    constexpr int spreadFrom = 8;
    if (n < spreadFrom || QThread::idealThreadCount() < 2) {
        for (int i = 0; i < n; ++i)
            work(i);
        return;
    }
    QVector<int> indices(n);
    std::iota(indices.begin(), indices.end(), 0);
    QtConcurrent::blockingMap(indices, [&work](int i) { work(i); });
}

#endif // SPREADWORK_H
