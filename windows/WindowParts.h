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

// Design-table settings for a canvas whose backdrop is `picture` (none when the picture is missing).
inline auto backdrop(QImage* picture)
{
    return [picture](QObject* control) {
        if (picture)
            static_cast<Canvas*>(control)->Paint = [picture](QPainter& g, const QRect&) {
                g.drawImage(0, 0, *picture);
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
