#include "storage/storage.h"

#include "records/session.h"
#include "records/shot.h"
#include "records/trace.h"
#include "storage/obsoleteformatconverter.h"
#include "storage/obsoleteformatreader.h"
#include "targets/util.h"

#include <memory>

namespace {

// A calibre or distance as the user chose it: unit and value. The device distance is left out: the
// database does not keep it, the loader takes it from the distance the target offers, and the
// converter leaves it 0, so a stored session would never equal a newly converted one.
bool sameChoice(const RealValue& a, const RealValue& b)
{
    return a.units == b.units && equal<double>(a.value, b.value);
}

// The cheap, header-level half of the duplicate test: no traces need to be loaded for it.
bool sameHeader(const Session* a, const Session* b)
{
    return a->timer() == b->timer() && a->shooter() == b->shooter() && a->summaryShotCount() == b->summaryShotCount()
        && a->targetDescriptor() == b->targetDescriptor() && sameChoice(a->caliber(), b->caliber())
        && sameChoice(a->distance(), b->distance()) && a->position() == b->position() && a->comments() == b->comments()
        && a->sampleRate() == b->sampleRate();
}

bool sameContent(const Session* stored, const Session* converted)
{
    const auto* storedTraces = stored->segments();
    const auto* convertedTraces = converted->segments();
    if (storedTraces->count() != convertedTraces->count())
        return false;
    for (int i = 0; i < storedTraces->count(); ++i) {
        const Trace* a = storedTraces->at(i);
        const Trace* b = convertedTraces->at(i);
        if (a->timerStart() != b->timerStart() || a->timerEnter() != b->timerEnter() || a->count() != b->count())
            return false;
    }
    const auto* storedShots = stored->shots();
    const auto* convertedShots = converted->shots();
    if (storedShots->count() != convertedShots->count())
        return false;
    for (int i = 0; i < storedShots->count(); ++i) {
        const Shot* a = storedShots->at(i);
        const Shot* b = convertedShots->at(i);
        if (a->timer() != b->timer() || a->offset() != b->offset() || a->serieIndex() != b->serieIndex()
            || a->indexInSerie() != b->indexInSerie() || a->indexInSession() != b->indexInSession())
            return false;
    }
    return true;
}

} // namespace

// Legacy session documents (".kavri") reach the storage here, one per tick of an import job: read,
// converted and stored in one step, and dropped when an identical session is already stored.
bool Storage::importFromObsolete(const QUrl& url)
{
    const QString path = url.toLocalFile();
    const QString invalid = tr("File %1 is not a valid KAVRI document.").arg(path);

    ObsoleteFormatReader reader(path);
    if (!reader.read()) {
        update_jobErrors(m_jobErrors + 1);
        emit error(tr("Error reading from %1.").arg(path));
        return false;
    }

    std::unique_ptr<Session> converted(ObsoleteFormatConverter(reader.document()).convert(this));
    if (!converted) {
        update_jobErrors(m_jobErrors + 1);
        emit error(invalid);
        return false;
    }

    for (int i = 0; i < m_sessions->count(); ++i) {
        Session* candidate = m_sessions->at(i);
        if (!candidate || candidate == converted.get() || !sameHeader(candidate, converted.get()))
            continue;
        const bool loadedHere = candidate->requiresFetchMore();
        if (loadedHere && !sessionFetchMore(candidate)) {
            update_jobErrors(m_jobErrors + 1);
            emit error(invalid);
            return false;
        }
        const bool duplicate = sameContent(candidate, converted.get());
        if (loadedHere)
            candidate->unload();
        if (duplicate)
            return true;
    }

    Session* session = converted.release();
    m_sessions->append(session);
    // A session that could not be stored must not stay listed as if it were.
    if (!session->write()) {
        m_sessions->remove(session);
        update_jobErrors(m_jobErrors + 1);
        emit error(tr("The session from %1 could not be stored.").arg(path));
        return false;
    }
    session->unload();
    return true;
}
