#include "storage/storage.h"

#include <QLoggingCategory>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QVariant>

// Compressing the samples of a long aiming takes milliseconds, and a shooting window writes its
// session right after every shot and again when the aiming ends. Those writes store the samples
// loosely (the same blob with a deflate stream that only stores), which costs a fraction of that
// on the GUI thread and is as durable; a worker then compresses them and the row gets the tight
// blob in a short update of its own. A program killed in between leaves a loose blob, which reads
// back the same.
struct Storage::Repack {
    qint64 rowId = 0;
    quint64 serial = 0;
    QVector<Trace::Sample> samples;
    QByteArray blob;
    QThread* thread = nullptr;
};

void Storage::_repackLater(qint64 traceRowId, const QVector<Trace::Sample>& samples)
{
    // A bulk write (an import of many files) waits for the oldest worker rather than starting a
    // thread for every trace at once.
    constexpr int kMaxWorkers = 4;
    while (m_repacks.size() >= kMaxWorkers) {
        const std::shared_ptr<Repack> oldest = m_repacks.takeFirst();
        oldest->thread->wait();
        delete oldest->thread;
        oldest->thread = nullptr;
        _applyRepack(*oldest);
    }
    auto repack = std::make_shared<Repack>();
    repack->rowId = traceRowId;
    repack->serial = ++m_lastSampleWriteSerial;
    repack->samples = samples;
    m_sampleWriteSerials.insert(traceRowId, repack->serial);
    // The worker reads only its own copy of the samples and writes only the blob.
    Repack* job = repack.get();
    repack->thread = QThread::create([job] {
        job->blob = serializeSamples(job->samples);
        job->samples.clear();
    });
    m_repacks.append(repack);
    connect(repack->thread, &QThread::finished, this, [this, repack] {
        if (!m_repacks.removeOne(repack))
            return;
        repack->thread->deleteLater();
        _applyRepack(*repack);
    });
    repack->thread->start();
}

void Storage::_applyRepack(const Repack& repack)
{
    // A later write of the row stored newer samples, which its own repack packs.
    if (m_sampleWriteSerials.value(repack.rowId) != repack.serial || repack.blob.isEmpty())
        return;
    m_sampleWriteSerials.remove(repack.rowId);
    QSqlDatabase db = database();
    if (!db.isOpen())
        return;
    QSqlQuery q(db);
    q.prepare(QStringLiteral("UPDATE traces SET data=? WHERE trace_id=?;"));
    q.addBindValue(repack.blob);
    q.addBindValue(repack.rowId);
    // The loose blob stays: it holds the same samples.
    if (!q.exec())
        qCWarning(lcStorage) << "packing the samples of trace" << repack.rowId << "failed:" << q.lastError().text();
}

void Storage::_finishRepacks()
{
    const QList<std::shared_ptr<Repack>> repacks = m_repacks;
    m_repacks.clear();
    for (const std::shared_ptr<Repack>& repack : repacks) {
        repack->thread->wait();
        delete repack->thread;
        repack->thread = nullptr;
        _applyRepack(*repack);
    }
    m_sampleWriteSerials.clear();
}
