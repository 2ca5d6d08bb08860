#pragma once

#include <QImage>
#include <QList>
#include <QString>

// One title of the publisher's catalogue, drawn as a 150 x 150 picture (times
// the scale) that
// is transparent around the cover or box.
struct CatalogueTitle {
    QString title;
    QColor colour;
    int motif; // which small drawing the cover carries
};

// The book covers and software boxes, in the order of their picture lists.
QList<CatalogueTitle> bookTitles();
QList<CatalogueTitle> softwareTitles();

QImage drawBookCover(const CatalogueTitle& book, int scale);
QImage drawSoftwareBox(const CatalogueTitle& package, int scale);
