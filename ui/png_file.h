#pragma once

#include <QImage>
#include <QString>

// A PNG picture, read by Qt's own reader as what it is: left to guess a
// file's format, Qt first loads every image-format plugin it has to ask
// each of them, and the JPEG library with them.
QImage readPng(const QString& path);
