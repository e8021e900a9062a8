#include "storage/storage.h"

#include "storage/sqltransaction.h"

#include <QLoggingCategory>
#include <QMetaObject>
#include <QSqlError>
#include <QSqlQuery>
#include <QThreadPool>
#include <QTimer>
#include <QVariant>

#include <atomic>

// Compressing the samples of a long aiming takes milliseconds, and a shooting window writes its
// session right after every shot and again when the aiming ends. Those writes store the samples
// loosely (the same blob with a deflate stream that only stores), which costs a fraction of that
// on the GUI thread and is as durable; a worker then compresses them and the row gets the tight
// blob later. A program killed in between leaves a loose blob, which reads back the same.
struct Storage::Repack {
    qint64 rowId = 0;
    quint64 serial = 0;
    QVector<Trace::Sample> samples;
    QByteArray blob;
    // Set by the worker once blob is complete; the GUI thread reads blob only after seeing it.
    std::atomic<bool> packed { false };
};

namespace {

// Eight windows shooting at once must not take every core from the sensors' threads.
constexpr int kMaxWorkers = 4;
// Long enough for the results of one round of shots in every window to share a commit, and for
// that commit to miss the frames that show the shots.
constexpr int kStoreDelayMs = 300;

const char* const kUpdateTraceData = "UPDATE traces SET data=? WHERE trace_id=?;";

} // namespace

void Storage::_repackLater(qint64 traceRowId, const QVector<Trace::Sample>& samples)
{
    if (!m_repackPool) {
        m_repackPool = new QThreadPool(this);
        m_repackPool->setMaxThreadCount(kMaxWorkers);
    }
    auto repack = std::make_shared<Repack>();
    repack->rowId = traceRowId;
    repack->serial = ++m_lastSampleWriteSerial;
    repack->samples = samples;
    m_sampleWriteSerials.insert(traceRowId, repack->serial);
    m_repacks.append(repack);
    // Jobs beyond the workers wait in the pool's queue: the GUI thread never waits for a worker.
    // The worker reads only its own copy of the samples and writes only the blob. The storage
    // outlives every job: it waits for them before its connection closes.
    m_repackPool->start([this, repack] {
        repack->blob = serializeSamples(repack->samples);
        repack->samples.clear();
        repack->packed.store(true, std::memory_order_release);
        QMetaObject::invokeMethod(
            this, [this] { _repackFinished(); }, Qt::QueuedConnection);
    });
}

void Storage::_repackFinished()
{
    if (!m_repackTimer) {
        m_repackTimer = new QTimer(this);
        m_repackTimer->setSingleShot(true);
        m_repackTimer->setInterval(kStoreDelayMs);
        connect(m_repackTimer, &QTimer::timeout, this, &Storage::_applyFinishedRepacks);
    }
    // Counted from the first result, so that a steady stream of results cannot put the commit off.
    if (!m_repackTimer->isActive())
        m_repackTimer->start();
}

void Storage::_applyFinishedRepacks()
{
    QList<std::shared_ptr<Repack>> finished;
    for (auto it = m_repacks.begin(); it != m_repacks.end();) {
        if ((*it)->packed.load(std::memory_order_acquire)) {
            finished.append(*it);
            it = m_repacks.erase(it);
        } else {
            ++it;
        }
    }
    // Those still running start the timer again when they arrive.

    QList<std::shared_ptr<Repack>> current;
    for (const std::shared_ptr<Repack>& repack : finished) {
        // A later write of the row stored newer samples, which its own repack packs.
        if (m_sampleWriteSerials.value(repack->rowId) != repack->serial || repack->blob.isEmpty())
            continue;
        m_sampleWriteSerials.remove(repack->rowId);
        current.append(repack);
    }
    if (current.isEmpty())
        return;
    QSqlDatabase db = database();
    if (!db.isOpen())
        return;
    // The loose blobs stay when anything fails: they hold the same samples.
    QSqlQuery* q = _preparedStatement(kUpdateTraceData);
    QSqlError error;
    if (!q || !sqltransaction::begin(db, &error)) {
        qCWarning(lcStorage) << "packing the samples of" << current.size() << "traces failed:" << error.text();
        return;
    }
    for (const std::shared_ptr<Repack>& repack : current) {
        q->bindValue(0, repack->blob);
        q->bindValue(1, repack->rowId);
        if (!q->exec()) {
            qCWarning(lcStorage) << "packing the samples of trace" << repack->rowId
                                 << "failed:" << q->lastError().text();
            sqltransaction::rollback(db);
            return;
        }
    }
    // A failed commit leaves the transaction open; rolling it back lets the next write begin one.
    if (!sqltransaction::commit(db, &error)) {
        qCWarning(lcStorage) << "packing the samples of" << current.size() << "traces failed:" << error.text();
        sqltransaction::rollback(db);
    }
}

void Storage::_finishRepacks()
{
    if (m_repackPool)
        m_repackPool->waitForDone();
    if (m_repackTimer)
        m_repackTimer->stop();
    _applyFinishedRepacks();
    m_repacks.clear();
    m_sampleWriteSerials.clear();
}
