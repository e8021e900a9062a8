#pragma once

#include <QList>
#include <QObject>
#include <QVarLengthArray>
#include <QVector>

// Recursive Chebyshev low-pass or high-pass filter for one stream of doubles. The cutoff is a
// fraction of the input rate; exactly 0.5 makes the filter a pass-through that keeps no history.
class ChebFilter : public QObject {
    Q_OBJECT

public:
    enum PassType { LowPass = 0, HighPass = 1 };
    Q_ENUM(PassType)

    ChebFilter(QObject* parent, PassType passType, double cutoffFrequency, double percentRipple, int poles, bool angle);

    PassType passType() const { return m_passType; }
    double cutoffFrequency() const { return m_cutoffFrequency; }
    double percentRipple() const { return m_percentRipple; }
    int poles() const { return m_poles; }
    bool angle() const { return m_angle; }
    bool isPassThrough() const { return m_passThrough; }

    void setPassType(PassType passType);
    void setPoles(int poles);
    void setCutoffFrequency(double cutoffFrequency);
    void setPercentRipple(double percentRipple);

    // The next input seeds the whole history and is returned unchanged.
    void reset();
    void reset(double value);
    double next(double x);

    // Coefficients after the design: y = A0·x + A1·x1 + A2·x2 + B1·y1 + B2·y2.
    double a(int i) const { return m_a[i]; }
    double b(int i) const { return m_b[i]; }

private:
    void _changed();
    void _design();

    PassType m_passType;
    double m_cutoffFrequency;
    double m_percentRipple;
    int m_poles;
    bool m_angle;
    double m_x1 = 0, m_x2 = 0;
    double m_y1 = 0, m_y2 = 0;
    double m_a[23] = {};
    double m_b[23] = {};
    bool m_reseed = true;
    bool m_passThrough = false;
};

// Quadratic resampler: converts a stream taken every inputPeriod into one every outputPeriod
// (both in the same unit; the traces use milliseconds) through the parabola of the last three
// inputs.
class Resampler : public QObject {
    Q_OBJECT

public:
    Resampler(QObject* parent, double outputPeriod, double inputPeriod);

    void init(double outputPeriod, double inputPeriod);
    void restart();
    // The outputs that became computable with this input: none for the first two inputs.
    QList<double> feed(double value);
    // The same outputs, appended to out: a caller that feeds every sample of a trace reuses one
    // small array instead of a new list per sample.
    void feed(double value, QVarLengthArray<double, 8>& out);

    double outputPeriod() const { return m_outputPeriod; }
    double inputPeriod() const { return m_inputPeriod; }

private:
    double m_outputPeriod = 0;
    double m_inputPeriod = 0;
    int m_windowIndex = 0;
    double m_window[3] = {};
    int m_count = 0;
    double m_time = 0;
};

// The same interpolation for an integer up-sampling factor.
class Resampler2 : public QObject {
    Q_OBJECT

public:
    Resampler2(QObject* parent, int factor);

    void init(int factor);
    void reset();
    QList<double> feed(double value);

    int factor() const { return m_factor; }

private:
    int m_factor = 1;
    int m_outputIndex = 0;
    double m_window[3] = {};
    int m_count = 0;
    int m_windowIndex = 0;
};

// Fourier-series coefficients of selected harmonics over a block of N samples, from per-harmonic
// sine and cosine tables. A harmonic slot whose table is empty is not computed.
class Dft : public QObject {
    Q_OBJECT

public:
    struct LUTEntry {
        double sine;
        double cosine;
    };

    explicit Dft(QObject* parent);

    int harmonics() const { return m_harmonics; }
    int dataSize() const { return m_dataSize; }
    bool isComputed(int index) const;

    void setHarmonics(int n);
    void add(int index);
    void setDataSize(int n);

    // The input must hold at least N values.
    void proceed(const QVector<quint16>& data, double& cosine, double& sine, int index) const;
    void proceed(const QVector<double>& data, double& cosine, double& sine, int index) const;
    void proceed(const QVector<quint16>& data, QVector<double>& cosines, QVector<double>& sines) const;
    void proceed(const QVector<double>& data, QVector<double>& cosines, QVector<double>& sines) const;

private:
    void _fill(int index);
    template <typename T> void _proceed(const QVector<T>& data, double& cosine, double& sine, int index) const;
    template <typename T>
    void _proceedAll(const QVector<T>& data, QVector<double>& cosines, QVector<double>& sines) const;

    int m_harmonics = 0;
    int m_dataSize = 0;
    QVector<QVector<LUTEntry>> m_tables;
};
