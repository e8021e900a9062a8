#pragma once

#include "targets/property.h"

#include <QQuickPaintedItem>

class TargetItem;

// The painted face of a target viewport: the descriptor's elements through the viewport's mapping,
// over the viewport's fill colour. Created by the viewport as its first child.
class TargetBackgroundItem : public QQuickPaintedItem {
    Q_OBJECT
    Q_PROPERTY(
        bool enableBlack READ enableBlack WRITE set_enableBlack RESET reset_enableBlack NOTIFY enableBlackChanged)
    Q_PROPERTY(bool enableScoreRings READ enableScoreRings WRITE set_enableScoreRings RESET reset_enableScoreRings
            NOTIFY enableScoreRingsChanged)
    Q_PROPERTY(bool enableScoreMarks READ enableScoreMarks WRITE set_enableScoreMarks RESET reset_enableScoreMarks
            NOTIFY enableScoreMarksChanged)

public:
    explicit TargetBackgroundItem(TargetItem* viewport);
    ~TargetBackgroundItem() override;

    bool enableBlack() const { return m_enableBlack; }
    bool enableScoreRings() const { return m_enableScoreRings; }
    bool enableScoreMarks() const { return m_enableScoreMarks; }

    void paint(QPainter* painter) override;

signals:
    void enableBlackChanged(bool enableBlack);
    void enableScoreRingsChanged(bool enableScoreRings);
    void enableScoreMarksChanged(bool enableScoreMarks);

public slots:
    void set_enableBlack(bool v) { kq::update(this, m_enableBlack, v, &TargetBackgroundItem::enableBlackChanged); }
    void reset_enableBlack() { set_enableBlack(true); }
    void set_enableScoreRings(bool v)
    {
        kq::update(this, m_enableScoreRings, v, &TargetBackgroundItem::enableScoreRingsChanged);
    }
    void reset_enableScoreRings() { set_enableScoreRings(true); }
    void set_enableScoreMarks(bool v)
    {
        kq::update(this, m_enableScoreMarks, v, &TargetBackgroundItem::enableScoreMarksChanged);
    }
    void reset_enableScoreMarks() { set_enableScoreMarks(true); }

protected:
    void updatePolish() override;

private:
    // The owning viewport: parent item and parent object, so it outlives the face.
    TargetItem* m_viewport;
    bool m_enableBlack = true;
    bool m_enableScoreRings = true;
    bool m_enableScoreMarks = true;
};
