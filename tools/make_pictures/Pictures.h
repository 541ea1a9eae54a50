#pragma once

// The pictures the game loads by name, each with the size its users assume.

#include <QImage>
#include <QSize>
#include <QString>

#include <functional>
#include <vector>

struct Picture {
    QString name;                 // file name without ".png"
    QSize size;                   // the size the game's drawing assumes
    std::function<QImage()> make; // draws it at exactly that size
};

using PictureList = std::vector<Picture>;

void addTilePictures(PictureList& out);     // 11 tile faces, "Letters", "stars"
void addBackdropPictures(PictureList& out); // game backdrop, progress bar, wood button, list cell
void addWelcomePictures(PictureList& out);  // logo, welcome board, style icons, About art
