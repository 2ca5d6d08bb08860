#pragma once

#ifndef Q_MOC_RUN
#include "code_colours.h"
#endif

#include <QIcon>

#include <vector>

// A marking's bands as patches of their colours, side by side, for a list
// entry; a missing band as an empty outline.
QIcon bandSwatches(const std::vector<cromohm::Colour>& colours);
