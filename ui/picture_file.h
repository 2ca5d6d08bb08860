#pragma once

#include <QImage>
#include <QString>

// One of the program's pictures by its resource path (":/pictures/logo.png").
// Those the program holds decoded cost no decoding and no copy: the image
// and any pixmap made from it use the pixels where the program keeps them.
// The others are read as what they are, PNG: left to guess a file's format,
// Qt would first load every image-format plugin it has to ask each of them.
QImage readPicture(const QString& path);
