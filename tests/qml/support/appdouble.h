#pragma once

#include <QFont>
#include <QObject>

namespace kq::test {

// Stands in for the application's style object: the six tokens that the control style reads,
// all writable, so a test can put any token set in place.
class StyleDouble : public QObject {
    Q_OBJECT
    Q_PROPERTY(int gridUnit MEMBER m_gridUnit NOTIFY gridUnitChanged)
    Q_PROPERTY(int lineWidth MEMBER m_lineWidth NOTIFY lineWidthChanged)
    Q_PROPERTY(int tinySpacing MEMBER m_tinySpacing NOTIFY tinySpacingChanged)
    Q_PROPERTY(int smallSpacing MEMBER m_smallSpacing NOTIFY smallSpacingChanged)
    Q_PROPERTY(int spacing MEMBER m_spacing NOTIFY spacingChanged)
    Q_PROPERTY(QFont font MEMBER m_font NOTIFY fontChanged)

public:
    explicit StyleDouble(QObject* parent = nullptr);

    // Puts a whole token set in place; only the tokens that differ notify.
    Q_INVOKABLE void setTokens(int gridUnit, int lineWidth, int tinySpacing, int smallSpacing, int spacing);

signals:
    void gridUnitChanged();
    void lineWidthChanged();
    void tinySpacingChanged();
    void smallSpacingChanged();
    void spacingChanged();
    void fontChanged();

private:
    int m_gridUnit = 16;
    int m_lineWidth = 2;
    int m_tinySpacing = 1;
    int m_smallSpacing = 4;
    int m_spacing = 8;
    QFont m_font;
};

// Stands in for the application object that QML reaches as `app`: only its style.
class AppDouble : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* style READ style CONSTANT)

public:
    explicit AppDouble(QObject* parent = nullptr);
    QObject* style() const { return m_style; }

private:
    StyleDouble* m_style;
};

}
