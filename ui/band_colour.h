#pragma once

#include "tcolor.h"

#include <QColor>

// A band's paint colour as Qt's colour.
inline QColor toQColor(cromohm::TColor colour)
{
    return {static_cast<int>(cromohm::redOf(colour)), static_cast<int>(cromohm::greenOf(colour)),
            static_cast<int>(cromohm::blueOf(colour))};
}
