/*
 * Signal filters. ChebFilter designs a Chebyshev or Butterworth recursive filter whenever its
 * parameters change, then filters one sample per call and can unwrap angles. Resampler and
 * Resampler2 interpolate a parabola through the three newest inputs to emit outputs at another
 * period or at an integer up-sampling factor. Dft keeps per-harmonic sine and cosine tables for
 * one block size and correlates blocks with them.
 */
#include "hardware/filters.h"

#include "targets/util.h"

#include <cmath>

namespace {

constexpr double Pi = 3.141592653589793;

// Quadratic through (0, s0), (1, s1), (2, s2), evaluated at f.
inline double parabola(const double* s, double f)
{
    // Lagrange form: f = 0, 1 and 2 give s0, s1 and s2. With s = 0, 1, 4 it reduces to f squared,
    // e.g. 2.25 at 1.5.
    return s[0] + f * (-1.5 * s[0] + 2 * s[1] - 0.5 * s[2]) + f * f * (0.5 * s[0] - s[1] + 0.5 * s[2]);
}

// Shifts the three-value window or fills it; true once it holds three values.
inline bool push(double* window, int& count, double value)
{
    // The first two values only fill the window and return false; from the third on, each value
    // drops the oldest.
    if (count == 3) {
        window[0] = window[1];
        window[1] = window[2];
        window[2] = value;
        return true;
    }
    window[count++] = value;
    return count == 3;
}

} // namespace

ChebFilter::ChebFilter(
    QObject* parent, PassType passType, double cutoffFrequency, double percentRipple, int poles, bool angle)
    : QObject(parent)
    , m_passType(passType)
    , m_cutoffFrequency(cutoffFrequency)
    , m_percentRipple(percentRipple)
    , m_poles(poles)
    , m_angle(angle)
{
    // A cutoff of exactly 0.5 of the sample rate makes next return its input unchanged and skips
    // the design.
    m_passThrough = m_cutoffFrequency == 0.5;
    if (!m_passThrough)
        _design();
}

void ChebFilter::setPassType(PassType passType)
{
    if (passType == m_passType)
        return;
    m_passType = passType;
    _changed();
}

void ChebFilter::setPoles(int poles)
{
    if (poles == m_poles)
        return;
    m_poles = poles;
    _changed();
}

void ChebFilter::setCutoffFrequency(double cutoffFrequency)
{
    if (equal<double>(cutoffFrequency, m_cutoffFrequency))
        return;
    m_cutoffFrequency = cutoffFrequency;
    _changed();
}

void ChebFilter::setPercentRipple(double percentRipple)
{
    if (equal<double>(percentRipple, m_percentRipple))
        return;
    m_percentRipple = percentRipple;
    _changed();
}

void ChebFilter::_changed()
{
    m_passThrough = m_cutoffFrequency == 0.5;
    if (!m_passThrough)
        _design();
}

void ChebFilter::reset()
{
    // The next sample then passes through unchanged and becomes the whole history.
    m_reseed = true;
}

void ChebFilter::reset(double value)
{
    // Seeding the whole history with one value starts the filter as if that value had been steady.
    m_x1 = m_x2 = m_y1 = m_y2 = value;
    m_reseed = false;
}

double ChebFilter::next(double x)
{
    if (m_passThrough)
        return x;
    if (m_reseed) {
        m_x1 = m_x2 = m_y1 = m_y2 = x;
        m_reseed = false;
        return x;
    }
    // Example: history at -3.1 and x = 3.1 shift the history up by 2π to about 3.18, so the step
    // is -0.08 instead of 6.2. Outputs are not folded back into ±π.
    if (m_angle) {
        // Unwrap a step across ±π so that the output does not swing through 0.
        double shift = 0;
        if (x > Pi / 2 && m_y1 < -Pi / 2)
            shift = 2 * Pi;
        else if (x < -Pi / 2 && m_y1 > Pi / 2)
            shift = -2 * Pi;
        if (shift != 0) {
            m_x1 += shift;
            m_x2 += shift;
            m_y1 += shift;
            m_y2 += shift;
        }
    }
    const double y = m_a[0] * x + m_a[1] * m_x1 + m_a[2] * m_x2 + m_b[1] * m_y1 + m_b[2] * m_y2;
    m_x2 = m_x1;
    m_x1 = x;
    m_y2 = m_y1;
    m_y1 = y;
    return y;
}

// The recursive Chebyshev design (coefficient program with its pole-pair subroutine) of the
// classic DSP textbook, with the full double π.
void ChebFilter::_design()
{
    m_reseed = true;
    for (int i = 0; i < 23; ++i)
        m_a[i] = m_b[i] = 0;

    // Fewer than two poles gives the identity: a0 = 1 and no feedback.
    if (m_poles < 2) {
        m_a[0] = 1;
        m_x1 = m_x2 = m_y1 = m_y2 = 0;
        return;
    }

    const bool highPass = m_passType == HighPass;
    const int np = m_poles;
    double ta[23], tb[23];
    m_a[2] = 1;
    m_b[2] = 1;

    // One pass per pole pair. An odd count is rounded down (3 poles design one pair), and the
    // arrays cap the design at 11 pairs.
    for (int p = 1; p <= np / 2 && 2 * p <= 22; ++p) {
        // The pair's pole lies on the unit circle (Butterworth); a nonzero ripple moves it onto an
        // ellipse (Chebyshev).
        double rp = -std::cos(Pi / (np * 2) + (p - 1) * Pi / np);
        double ip = std::sin(Pi / (np * 2) + (p - 1) * Pi / np);
        if (m_percentRipple != 0) {
            const double es = std::sqrt(std::pow(100 / (100 - m_percentRipple), 2) - 1);
            const double vx = (1.0 / np) * std::log((1 / es) + std::sqrt(1 / (es * es) + 1));
            double kx = (1.0 / np) * std::log((1 / es) + std::sqrt(1 / (es * es) - 1));
            kx = (std::exp(kx) + std::exp(-kx)) / 2;
            rp = rp * ((std::exp(vx) - std::exp(-vx)) / 2) / kx;
            ip = ip * ((std::exp(vx) + std::exp(-vx)) / 2) / kx;
        }
        // The prototype pair is mapped to z by the bilinear transform with a fixed tan(0.5) warp;
        // k then shifts it to a low- or high-pass at cutoff w.
        const double t = 2 * std::tan(0.5);
        const double w = 2 * Pi * m_cutoffFrequency;
        const double m = rp * rp + ip * ip;
        double d = 4 - 4 * rp * t + m * t * t;
        const double x0 = t * t / d;
        const double x1 = 2 * t * t / d;
        const double x2 = t * t / d;
        const double y1 = (8 - 2 * m * t * t) / d;
        const double y2 = (-4 - 4 * rp * t - m * t * t) / d;
        const double k
            = highPass ? -std::cos(w / 2 + 0.5) / std::cos(w / 2 - 0.5) : std::sin(0.5 - w / 2) / std::sin(0.5 + w / 2);
        d = 1 + y1 * k - y2 * k * k;
        const double a0 = (x0 - x1 * k + x2 * k * k) / d;
        double a1 = (-2 * x0 * k + x1 + x1 * k * k - 2 * x2 * k) / d;
        const double a2 = (x0 * k * k - x1 * k + x2) / d;
        double b1 = (2 * k + y1 + y1 * k * k - 2 * y2 * k) / d;
        const double b2 = (-(k * k) - y1 * k + y2) / d;
        if (highPass) {
            a1 = -a1;
            b1 = -b1;
        }

        // Multiplies the stage into the running polynomials. The copies keep the old coefficients
        // while the new ones are written, and the offset of 2 keeps i-1 and i-2 in range.
        for (int i = 0; i < 23; ++i) {
            ta[i] = m_a[i];
            tb[i] = m_b[i];
        }
        for (int i = 2; i < 23; ++i) {
            m_a[i] = a0 * ta[i] + a1 * ta[i - 1] + a2 * ta[i - 2];
            m_b[i] = tb[i] - b1 * tb[i - 1] - b2 * tb[i - 2];
        }
    }

    // Removes the offset of 2 and negates b into feedback form; b[0] ends up 0.
    m_b[2] = 0;
    for (int i = 0; i <= 20; ++i) {
        m_a[i] = m_a[i + 2];
        m_b[i] = -m_b[i + 2];
    }

    // Computes the gain as the sum of a over 1 minus the sum of b: at DC for a low-pass (plain
    // sums) or at the Nyquist frequency for a high-pass (alternating signs). Dividing a by it
    // gives that band unit gain.
    double sa = 0, sb = 0;
    for (int i = 0; i <= 20; ++i) {
        const double sign = (highPass && (i % 2)) ? -1 : 1;
        sa += m_a[i] * sign;
        sb += m_b[i] * sign;
    }
    const double gain = sa / (1 - sb);
    for (int i = 0; i <= 20; ++i)
        m_a[i] /= gain;

    m_x1 = m_x2 = m_y1 = m_y2 = 0;
}

Resampler::Resampler(QObject* parent, double outputPeriod, double inputPeriod)
    : QObject(parent)
{
    init(outputPeriod, inputPeriod);
}

void Resampler::init(double outputPeriod, double inputPeriod)
{
    m_outputPeriod = outputPeriod;
    m_inputPeriod = inputPeriod;
    restart();
}

void Resampler::restart()
{
    m_count = 0;
    m_windowIndex = 0;
    m_time = 0;
}

QList<double> Resampler::feed(double value)
{
    QVarLengthArray<double, 8> values;
    feed(value, values);
    QList<double> out;
    out.reserve(values.size());
    for (double v : values)
        out.append(v);
    return out;
}

void Resampler::feed(double value, QVarLengthArray<double, 8>& out)
{
    if (!push(m_window, m_count, value))
        return;
    // A zero, negative or infinite period (a rate of 0) would never advance the output clock past
    // the window's end: such a resampler yields nothing instead of looping forever.
    if (!(m_outputPeriod > 0) || !(m_inputPeriod > 0) || std::isinf(m_outputPeriod) || std::isinf(m_inputPeriod))
        return;
    // Example: with input period 1 and output period 0.5, the first window emits t = 0 to 2 (5
    // values) and the next emits t = 2.5 and 3. Later windows therefore only interpolate at f in
    // (1, 2].
    const double end = m_inputPeriod * (m_windowIndex + 2);
    const double begin = m_inputPeriod * m_windowIndex;
    while (m_time <= end) {
        out.append(parabola(m_window, (m_time - begin) / m_inputPeriod));
        m_time += m_outputPeriod;
    }
    ++m_windowIndex;
}

Resampler2::Resampler2(QObject* parent, int factor)
    : QObject(parent)
{
    init(factor);
}

void Resampler2::init(int factor)
{
    // A factor below 1 would divide by zero or never end; it behaves as no up-sampling.
    m_factor = factor < 1 ? 1 : factor;
    reset();
}

void Resampler2::reset()
{
    m_outputIndex = 0;
    m_count = 0;
    m_windowIndex = 0;
}

QList<double> Resampler2::feed(double value)
{
    QList<double> out;
    // A factor of 1 passes values straight through and never fills the window.
    if (m_factor == 1) {
        out.append(value);
        return out;
    }
    if (!push(m_window, m_count, value))
        return out;
    // Same scheme on an integer clock: factor 2 emits outputs 0 to 4 from the first window, then 5
    // and 6 at f 1.5 and 2.
    while (m_factor * (m_windowIndex + 2) >= m_outputIndex) {
        out.append(parabola(m_window, double(m_outputIndex) / m_factor - m_windowIndex));
        ++m_outputIndex;
    }
    ++m_windowIndex;
    return out;
}

Dft::Dft(QObject* parent)
    : QObject(parent)
{
}

bool Dft::isComputed(int index) const
{
    return index >= 0 && index < m_tables.size() && !m_tables[index].isEmpty();
}

void Dft::setHarmonics(int n)
{
    if (n < 0 || n == m_harmonics)
        return;
    // Shrinking drops the removed harmonics' tables; growing adds empty ones for add() to fill.
    m_tables.resize(n);
    m_harmonics = n;
}

void Dft::add(int index)
{
    if (index < 0)
        return;
    if (index >= m_harmonics)
        setHarmonics(index + 1);
    if (m_tables[index].isEmpty())
        _fill(index);
}

void Dft::setDataSize(int n)
{
    if (n == m_dataSize)
        return;
    m_dataSize = n;
    // Only tables already computed are rebuilt for the new size.
    for (int h = 0; h < m_tables.size(); ++h) {
        if (!m_tables[h].isEmpty())
            _fill(h);
    }
}

void Dft::_fill(int index)
{
    QVector<LUTEntry>& table = m_tables[index];
    // A size of 0 or less leaves the table empty, so the harmonic stays uncomputed until add is
    // called for it again.
    const int n = m_dataSize > 0 ? m_dataSize : 0;
    table.resize(n);
    for (int i = 0; i < n; ++i) {
        const double phase = 2 * Pi * index * i / n;
        table[i] = { std::sin(phase), std::cos(phase) };
    }
}

template <typename T> void Dft::_proceed(const QVector<T>& data, double& cosine, double& sine, int index) const
{
    cosine = 0;
    sine = 0;
    const int n = m_dataSize;
    // A block shorter than N would be read past its end; it yields no coefficients.
    if (n <= 0 || !isComputed(index) || data.size() < n)
        return;
    const QVector<LUTEntry>& table = m_tables[index];
    double c = 0, s = 0;
    for (int i = 0; i < n; ++i) {
        c += double(data[i]) * table[i].cosine;
        s += double(data[i]) * table[i].sine;
    }
    // Scaled by 2/N to give amplitudes, and harmonic 0 is halved to the mean. Example: N = 4 with
    // all values 5 gives c = 20 and cosine 10, halved to 5.
    cosine = 2 * c / n;
    sine = 2 * s / n;
    if (index == 0)
        cosine /= 2;
}

template <typename T>
void Dft::_proceedAll(const QVector<T>& data, QVector<double>& cosines, QVector<double>& sines) const
{
    // Only as many harmonics as both outputs hold are computed; uncomputed ones come back as 0.
    const int count = std::min({ m_harmonics, int(cosines.size()), int(sines.size()) });
    for (int h = 0; h < count; ++h)
        _proceed(data, cosines[h], sines[h], h);
}

void Dft::proceed(const QVector<quint16>& data, double& cosine, double& sine, int index) const
{
    _proceed(data, cosine, sine, index);
}

void Dft::proceed(const QVector<double>& data, double& cosine, double& sine, int index) const
{
    _proceed(data, cosine, sine, index);
}

void Dft::proceed(const QVector<quint16>& data, QVector<double>& cosines, QVector<double>& sines) const
{
    _proceedAll(data, cosines, sines);
}

void Dft::proceed(const QVector<double>& data, QVector<double>& cosines, QVector<double>& sines) const
{
    _proceedAll(data, cosines, sines);
}
