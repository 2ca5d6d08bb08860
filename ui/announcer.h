#pragma once

#include <QObject>
#include <QString>

// Speaks what changes away from the focus: a result, what was copied, a
// reason. Screen readers speak a notification the moment it shows; one
// inside a status bar they speak without naming its role. Both exist for
// screen readers alone: nothing is drawn, and nothing is built before the
// first announcement.
class Announcer : public QObject {
    Q_OBJECT

public:
    explicit Announcer(QObject* parent);

    void announce(const QString& text);

private:
    QString text_;
    QObject* notice_ = nullptr; // built on the first announcement
};
