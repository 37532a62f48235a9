// SPDX-License-Identifier: MIT
#include "ui/Look/DrawnIcons.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>

namespace zoot {

namespace {

// A transparent square of size pixels, drawn by paint on a 32-unit grid; an
// image, so that it can be drawn without a display.
template <typename Paint>
QImage drawn(int size, Paint paint)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it is cleared to transparent before anything is
    // drawn.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Maps the 32-unit grid onto the image. For example, at size 64 the factor is 2, so a 1-unit
    // pen becomes 2 pixels wide.
    p.scale(size / 32.0, size / 32.0);
    paint(p);
    return image;
}

void paintHandheld(QPainter &p)
{
    p.setPen(QPen(QColor(60, 60, 70), 1));
    p.setBrush(QColor(200, 200, 190));
    // The half-unit coordinates centre the 1-unit outlines on pixel centres, so at 32 pixels they
    // cover whole pixels and stay sharp.
    p.drawRoundedRect(QRectF(6.5, 1.5, 19, 29), 2, 2);
    p.setBrush(QColor(40, 80, 40));
    p.drawRect(QRectF(9.5, 4.5, 13, 11));
    p.setBrush(QColor(150, 190, 40));
    p.drawRect(QRectF(10.5, 5.5, 11, 9));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 40, 50));
    // These two overlapping rectangles make the cross of the direction pad.
    p.drawRect(QRectF(9, 21, 6, 2));
    p.drawRect(QRectF(11, 19, 2, 6));
    p.setBrush(QColor(160, 30, 80));
    p.drawEllipse(QPointF(20, 23), 1.6, 1.6);
    p.drawEllipse(QPointF(23, 20.5), 1.6, 1.6);
}

void paintGlobe(QPainter &p)
{
    p.setPen(QPen(QColor(20, 60, 120), 1.2));
    p.setBrush(QColor(90, 160, 220));
    p.drawEllipse(QRectF(3, 3, 26, 26));
    p.setBrush(Qt::NoBrush);
    // The inner ellipse and the lines through the middle and the two offsets draw the globe's
    // meridian and parallels over the filled disc.
    p.drawEllipse(QRectF(10, 3, 12, 26));
    p.drawLine(QPointF(16, 3), QPointF(16, 29));
    p.drawLine(QPointF(3, 16), QPointF(29, 16));
    p.drawLine(QPointF(5.5, 9.5), QPointF(26.5, 9.5));
    p.drawLine(QPointF(5.5, 22.5), QPointF(26.5, 22.5));
}

} // namespace

QImage handheldPicture(int size)
{
    return drawn(size, paintHandheld);
}

namespace {

// An icon drawn afresh for every size asked, in device pixels: a screen at
// scale 2 gets a 64-pixel picture for 32 pixels, not a 32 or 48 one enlarged.
class DrawnIconEngine : public QIconEngine {
public:
    DrawnIconEngine(void (*paint)(QPainter &), QList<QSize> sizes) : m_paint(paint), m_sizes(std::move(sizes)) {}

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State) override
    {
        // The picture is a square whose side is the smaller of the two requested dimensions.
        QPixmap picture = QPixmap::fromImage(drawn(std::min(size.width(), size.height()), m_paint));
        // Disabled and selected pictures are derived by the application style from the drawn one,
        // using the application palette; the normal and active pictures are returned as drawn.
        if (mode == QIcon::Disabled || mode == QIcon::Selected) {
            QStyleOption option;
            option.palette = QApplication::palette();
            picture = QApplication::style()->generatedIconPixmap(mode, picture, &option);
        }
        return picture;
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device()->devicePixelRatio();
        // The pixmap is requested in device pixels and then tagged with the ratio so it fills the
        // logical rectangle. For example, a 32x32 rect at ratio 2 gets a 64x64 picture.
        QPixmap picture = pixmap(rect.size() * ratio, mode, state);
        picture.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect, picture);
    }

    // Reports only the listed sizes, although pixmap draws whatever size it is asked for.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return m_sizes; }
    // The copy shares the same paint function and size list.
    QIconEngine *clone() const override { return new DrawnIconEngine(m_paint, m_sizes); }
    QString key() const override { return QStringLiteral("ZootDrawnIcon"); }

private:
    void (*m_paint)(QPainter &);
    QList<QSize> m_sizes;
};

} // namespace

QIcon handheldIcon()
{
    return QIcon(new DrawnIconEngine(paintHandheld, {QSize(32, 32)}));
}

QIcon homepageIcon()
{
    return QIcon(new DrawnIconEngine(paintGlobe, {QSize(32, 32), QSize(48, 48)}));
}

} // namespace zoot
