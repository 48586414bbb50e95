#pragma once
// Where the board picture lies on the screen: the non-white part of the
// main window's client area below the menu bar.

#include <QImage>
#include <QRect>

namespace e2e {

inline bool IsWhite(QRgb pixel) { return pixel == qRgb(255, 255, 255); }

// The first row, counting down from the client area's top along a column
// near its left edge, where the white window background begins: the menu
// bar lies above it.
inline int FirstWhiteRow(const QImage& screen, const QRect& client)
{
    for (int y = client.top(); y <= client.bottom(); ++y)
        if (IsWhite(screen.pixel(client.left() + 2, y))) return y;
    return -1;
}

inline bool RowIsWhite(const QImage& screen, const QRect& client, int y)
{
    for (int x = client.left(); x <= client.right(); ++x)
        if (!IsWhite(screen.pixel(x, y))) return false;
    return true;
}

// The first white row below the header title, which spans the top of the
// client area from `top` on; -1 while no header shows there.
inline int BelowHeader(const QImage& screen, const QRect& client, int top)
{
    int y = top;
    while (y <= client.bottom() && RowIsWhite(screen, client, y)) ++y;
    if (y > top + 8) // the header starts at the top or not at all
        return -1;
    while (y <= client.bottom() && !RowIsWhite(screen, client, y)) ++y;
    return y <= client.bottom() ? y : -1;
}

// The smallest rectangle holding every non-white pixel of the client area
// below the menu bar.
inline QRect DrawnArea(const QImage& screen, const QRect& client, int top)
{
    QRect area;
    for (int y = top; y <= client.bottom(); ++y)
        for (int x = client.left(); x <= client.right(); ++x)
            if (!IsWhite(screen.pixel(x, y))) area |= QRect(x, y, 1, 1);
    return area;
}

// The board picture on a screenshot: the drawn area below the menu bar and
// the header title of the main window's client area; empty while either is
// missing.
inline QRect BoardPicture(const QImage& screen, const QRect& client)
{
    const int menuBottom = FirstWhiteRow(screen, client);
    const int headerBottom = menuBottom < 0 ? -1 : BelowHeader(screen, client, menuBottom);
    return headerBottom < 0 ? QRect() : DrawnArea(screen, client, headerBottom);
}

} // namespace e2e
