#pragma once
// Helpers the welcome, preferences and About windows share: label alignment codes, canvases that
// only show a picture, and showing a window's shared instance modally.

#include "app/Controls.h"
#include "app/Seams.h"
#include "app/SharedInstance.h"

#include <QDialog>
#include <QImage>
#include <QPainter>

namespace parts {

// Label text-alignment codes of the designs: 0 left, 1 centred.
inline Qt::Alignment labelAlignment(int code)
{
    return (code == 1 ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter;
}

// Design-table settings for a canvas whose backdrop is the picture `picture` gives (none when it is
// missing). The picture is asked for as each control is built: a table lasts the whole run, and a held
// picture need not.
inline auto backdrop(QImage* (*picture)())
{
    return [picture](QObject* control) {
        if (QImage* image = picture())
            static_cast<Canvas*>(control)->Paint = [image](QPainter& g, const QRect&) {
                g.drawImage(0, 0, *image);
            };
    };
}

// ShowModal on the window's shared instance; returns when it has closed.
template <class W>
int showModal()
{
    return services().execDialog(*SharedInstance<W>::get());
}

} // namespace parts
