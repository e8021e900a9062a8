// The firmware update through the sensor's update stub: the stub's identity, erasing the flash, and
// writing the start block and the image's sections.
#include "devices/kavriqzw.h"
#include "devices/kavriqzw_p.h"
#include "models/eventhook.h"

using kq::le16;
using qzw::hexText;
using qzw::readRequest;

void KavriQZW::set_stubStage(int stage)
{
    // The status text is recomputed only when the stage actually changes.
    if (m_stubStage == stage)
        return;
    m_stubStage = stage;
    _calc_updateStatusText();
}

void KavriQZW::_stubFailed(const QString& why)
{
    set_stubStage(0);
    kq::reportEvent(kq::EventLevel::Error, tr("Firmware update has failed: %1").arg(why));
}

bool KavriQZW::_stubImageUsable(QString* why) const
{
    // The stub image is chosen when a stub update is available, otherwise the main image; the same
    // choice is made in _nextStubStage. The caller must pass a non-null why.
    Firmware* f = _image(firmwareStubUpdateAvailable() ? Firmware::Stub : Firmware::Main);
    if (!f) {
        *why = tr("No firmware image for this sensor is built into the program");
        return false;
    }
    if (f->placeholder) {
        *why = tr("The built-in firmware image is a placeholder and cannot be written");
        return false;
    }
    if (f->startBlock.size() != 8) {
        *why = tr("The built-in firmware image has no valid start block");
        return false;
    }
    bool anyBytes = false;
    for (const auto& section : f->sections)
        anyBytes = anyBytes || !section.second.isEmpty();
    if (!anyBytes) {
        *why = tr("The built-in firmware image has no sections to write");
        return false;
    }
    // m_stubChunkSize is set from the stage 2 reply; 0 means the reported transfer size left no
    // room for data.
    if (m_stubChunkSize <= 0) {
        *why = tr("The sensor's update stub reports a transfer size too small to write the firmware");
        return false;
    }
    return true;
}

// With repeat set, the stage stays the same, so stage 6 can send the next chunk.
void KavriQZW::_nextStubStage(bool repeat)
{
    update_updating(true);
    if (!repeat)
        set_stubStage(m_stubStage + 1);
    VendorRequest r;
    switch (m_stubStage) {
    case 2:
        r = readRequest(0x14, 42);
        break;
    case 3:
        r = readRequest(0x15, 8);
        break;
    case 4:
        r = VendorRequest(0x10, 0, 0);
        // Stage 4, the first request sent after the image check, gets a 10000 timeout, where other
        // requests use the default.
        r.timeout = 10000;
        break;
    case 5: {
        set_firmware(_image(firmwareStubUpdateAvailable() ? Firmware::Stub : Firmware::Main));
        QString why;
        // why stays empty only when no image was found at all, so a generic reason is reported.
        if (!m_firmware || !_stubImageUsable(&why)) {
            _stubFailed(why.isEmpty() ? tr("the firmware image went away") : why);
            if (!why.isEmpty())
                update_updateStatusText(why);
            return;
        }
        r = VendorRequest(0x16, 0, 0, 0, m_firmware->startBlock);
        break;
    }
    case 6:
        // Each write carries at most m_stubChunkSize bytes. The address is split into low and high
        // 16 bits, so 0x08004000 is sent as 0x4000 and 0x0800.
        m_stubChunk = qMin(m_stubChunkSize, m_sectionData.size());
        r = VendorRequest(0x11, quint16(m_sectionAddress & 0xFFFF), quint16(m_sectionAddress >> 16), 0,
            m_sectionData.mid(0, m_stubChunk));
        break;
    case 7:
        r = VendorRequest(0x13, 0, 0);
        break;
    case 8:
        r = VendorRequest(0x12, 0, 0);
        break;
    default:
        return;
    }
    if (!_send(r)) {
        set_stubStage(0);
        emit requestError();
    }
}

// Loads the section at m_sectionIndex, passing over empty ones; after the last section
// m_sectionData is left empty.
void KavriQZW::_loadStubSection()
{
    const auto& sections = m_firmware->sections;
    // Empty sections are passed over, so a zero-length write is never sent.
    while (m_sectionIndex < sections.size() && sections[m_sectionIndex].second.isEmpty())
        ++m_sectionIndex;
    if (m_sectionIndex < sections.size()) {
        m_sectionAddress = sections[m_sectionIndex].first;
        m_sectionData = sections[m_sectionIndex].second;
    } else {
        m_sectionData.clear();
    }
}

void KavriQZW::_stubCompleted(const VendorRequest& r)
{
    const int stage = m_stubStage;
    // Only replies for stages 2 to 7 are handled; any other stage's reply is ignored.
    if (stage < 2 || stage > 7)
        return;
    if (!r.success) {
        set_stubStage(0);
        emit requestResponseError();
        return;
    }
    const ByteVector& d = r.data;
    switch (stage) {
    case 2: {
        update_hardwareVersion(le16(d, 22));
        update_firmwareStubVersion(le16(d, 24));
        // The data room is the reported transfer size minus the frame overhead, rounded down to a
        // multiple of 8. For example, on USB a value of 61 gives 55, which rounds to 48.
        const int transfer = ipDevice() ? int(le16(d, 28)) - 8 : int(le16(d, 26)) - 6;
        m_stubChunkSize = transfer > 0 ? (transfer & ~7) : 0;
        update_serialNumber(hexText(d, 34, 8));
        _updateModelName();
        if (!_checkHardwareVersion()) {
            set_stubStage(0);
            return;
        }
        break;
    }
    case 3: {
        // The reported firmware version is kept only when the vendor, product and hardware version
        // in the reply match this sensor; otherwise it is set to 0.
        if (le16(d, 0) == Vendor && le16(d, 2) == hardwareProduct() && le16(d, 4) == hardwareVersion())
            update_firmwareVersion(le16(d, 6));
        else
            update_firmwareVersion(0);
        _checkFirmwareUpdate();
        if (!firmwareStubUpdateAvailable() && !firmwareUpdateAvailable()) {
            // With nothing to update, the stage jumps to 7, so the _nextStubStage call below sends
            // the stage 8 request and skips erasing and writing.
            set_stubStage(7);
            break;
        }
        // Checked before the erase: a stub left with an erased flash and nothing to write is worse
        // than a sensor that stays in its stub.
        QString why;
        if (!_stubImageUsable(&why)) {
            _stubFailed(why);
            update_updateStatusText(why);
            return;
        }
        break;
    }
    case 5:
        // Progress is measured against the total bytes of all sections.
        m_sectionIndex = 0;
        m_stubTotalBytes = 0;
        for (const auto& section : m_firmware->sections)
            m_stubTotalBytes += section.second.size();
        m_stubWrittenBytes = 0;
        _loadStubSection();
        break;
    case 6:
        m_sectionAddress += quint32(m_stubChunk);
        m_sectionData.remove(0, m_stubChunk);
        m_stubWrittenBytes += m_stubChunk;
        if (m_stubTotalBytes > 0)
            update_updateProgress(double(m_stubWrittenBytes) / m_stubTotalBytes);
        if (m_sectionData.isEmpty()) {
            ++m_sectionIndex;
            _loadStubSection();
            // After the last section, the break moves on to stage 7; otherwise stage 6 repeats for
            // the next chunk.
            if (m_sectionData.isEmpty())
                break;
        }
        _nextStubStage(true);
        return;
    case 7:
        // The stage 7 reply clears the progress before stage 8 is sent.
        reset_updateProgress();
        break;
    default:
        break;
    }
    _nextStubStage(false);
}
