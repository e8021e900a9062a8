/*
 * Proposes gain and shutter from preview images. Every third processed image is measured for mean
 * level and contrast width, which set a new shutter target and gain. Between proposals, each image
 * moves the desired shutter one fixed step toward that target. Nothing is proposed while auto mode
 * is off or a proposed change is still pending.
 */
#include "hardware/exposurecontroller.h"

#include "targets/property.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace {

struct Levels {
    qint64 mean;
    int contrastWidth;
};

// The mean level and the contrast width of an image; the low byte of each pixel is its level.
Levels measure(const QImage& image)
{
    std::array<qint64, 256> histogram {};
    qint64 sum = 0;
    const int w = image.width();
    const int h = image.height();
    const bool bytes = image.format() == QImage::Format_Grayscale8;
    for (int y = 0; y < h; ++y) {
        const uchar* line = bytes ? image.constScanLine(y) : nullptr;
        for (int x = 0; x < w; ++x) {
            // Grayscale8 lines are read as bytes; other formats go through pixel(), whose low byte
            // is the blue channel.
            const int level = line ? line[x] : int(image.pixel(x, y) & 0xFF);
            ++histogram[level];
            sum += level;
        }
    }

    // The contrast width: the levels that cut off as many pixels at either end as the fullest bin
    // holds, so that a few stray pixels do not count as contrast.
    const qint64 m = *std::max_element(histogram.begin(), histogram.end());
    // Example: 50 pixels at level 20 and 50 at level 220 give m 50, low 20, high 220 and width
    // 200. When one level holds more than half the pixels, both ends stop on it and the width is
    // 0.
    int low = 255;
    qint64 acc = 0;
    for (int l = 0; l < 256; ++l) {
        acc += histogram[l];
        if (acc >= m) {
            low = l;
            break;
        }
    }
    int high = 0;
    acc = 0;
    for (int l = 255; l >= 0; --l) {
        acc += histogram[l];
        if (acc >= m) {
            high = l;
            break;
        }
    }
    return Levels { sum / (qint64(w) * h), high - low };
}

} // namespace

ExposureController::ExposureController(QObject* parent)
    : QObject(parent)
{
}

void ExposureController::reset()
{
    kq::update(this, m_waitingChange, false, &ExposureController::waitingChangeChanged);
}

void ExposureController::process(uchar gain, ushort shutter, const QImage& image)
{
    if (image.width() == 0 || image.height() == 0)
        return;
    if (m_waitingChange && gain == m_desiredGain && shutter == m_desiredShutter)
        kq::update(this, m_waitingChange, false, &ExposureController::waitingChangeChanged);

    if (!m_autoMode || m_waitingChange)
        return;

    // The countdown starts at 0, so the first image proposes at once and every third one after it
    // does too.
    if (--m_countdown <= 0) {
        const auto [mean, width] = measure(image);
        const int s = shutter;
        int t = s;
        // Example: shutter 100 with mean 110 gives factor 128/110 ≈ 1.164 and target 116, while
        // mean 80 is capped at 1.2 for target 120. A result that rounds back to the same shutter
        // still moves it by 1.
        if (mean < m_shutterLowThreshold) {
            // A floating factor: integer division would make every mean above 64 a factor of 1.
            const double f = mean == 0 ? 1.2 : std::min(128.0 / double(mean), 1.2);
            t = int(std::floor(s * f + 0.5));
            if (t == s)
                t = s + 1;
        } else if (mean > m_shutterHighThreshold) {
            const double q = std::min(double(mean) / 128.0, 1.2);
            t = int(std::floor(s / q + 0.5));
            if (t == s)
                t = s - 1;
        }
        t = std::clamp(t, 1, 2047);

        int g = gain;
        if (width > m_gainHighThreshold)
            g -= 2;
        else if (width < m_gainLowThreshold)
            g += 2;
        g = std::clamp(g, 24, 64);

        m_targetShutter = t;
        // Near targets are reached in one step and far ones by tenths: from 100, a target of 109
        // (within 11) gives step 9, and a target of 120 gives step 10.
        if (std::abs(t - s) <= s / 10 + 1) {
            m_shutterStep = t - s;
        } else {
            const int step = int(std::lround(s / 10.0));
            m_shutterStep = t > s ? step : -step;
        }
        kq::update(this, m_desiredGain, uchar(g), &ExposureController::desiredGainChanged);
        m_countdown = 3;
    }

    // The step is added to each reported shutter until that equals the target, so the proposal
    // advances as the sensor follows.
    if (shutter != m_targetShutter)
        kq::update(this, m_desiredShutter, ushort(shutter + m_shutterStep), &ExposureController::desiredShutterChanged);
}

void ExposureController::set_autoMode(bool v)
{
    kq::update(this, m_autoMode, v, &ExposureController::autoModeChanged);
}

void ExposureController::set_shutterLowThreshold(int v)
{
    kq::update(this, m_shutterLowThreshold, v, &ExposureController::shutterLowThresholdChanged);
}

void ExposureController::set_shutterHighThreshold(int v)
{
    kq::update(this, m_shutterHighThreshold, v, &ExposureController::shutterHighThresholdChanged);
}

void ExposureController::set_gainLowThreshold(int v)
{
    kq::update(this, m_gainLowThreshold, v, &ExposureController::gainLowThresholdChanged);
}

void ExposureController::set_gainHighThreshold(int v)
{
    kq::update(this, m_gainHighThreshold, v, &ExposureController::gainHighThresholdChanged);
}
