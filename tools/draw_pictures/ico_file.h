#pragma once

#include <QImage>
#include <QList>
#include <QString>

// Writes 16-colour icons (indexed images whose colours 0-15 are the palette
// and 16 is transparent) as one Windows icon file with an AND mask each.
bool writeIcoFile(const QString& path, const QList<QImage>& icons);
