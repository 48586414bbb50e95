/*
 * Draws the picture of the whole card into an image, layer by layer. render makes a white RGB32
 * image of the picture size, puts an antialiased QPainter on it and runs paint on a temporary
 * BoardPainter. paint lays down the bare board, then the copper traces and gold fingers, then the
 * silkscreen and finally the parts, so each layer covers the ones before it. Every position comes
 * from BoardLayout, and the helpers in the unnamed namespace turn a pin or row index into a
 * coordinate measured from a part's centre. The shapes themselves are drawn by the parts, silk and
 * copper members, each built on the same QPainter.
 */
#include "board/tool/boardpainter.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <array>

#include "board/tool/boardcolours.h"
#include "board/tool/boardlayout.h"

namespace {

using Layout = BoardLayout;
using TextStyle = Silkscreen::TextStyle;

// Each long connector is a box header with two rows of this many pins, which is why its end labels
// read 1 and 50.
constexpr int connectorPinsPerRow = 25;
// The counter header has two columns of five rows.
constexpr int counterHeaderRows = 5;
// The upgrade header is a single column of six pins.
constexpr int upgradePins = 6;

// The jumper positions as the program names them, top to bottom.
constexpr std::array<const char*, 5> baseAddressLines{"A9", "A8", "A7", "A6", "A5"};
// The array sizes set the row counts: the IRQ block's header, outline, labels and trace all use
// irqLines.size(), so adding a line here grows all of them together.
constexpr std::array<const char*, 11> irqLines{"3", "4", "5", "6", "7", "9", "10", "11", "12", "14", "15"};
// The caps fitted as the card leaves the factory.
constexpr std::array<int, 2> fittedBaseAddressCaps{1, 3}; // A8 and A6
// Like the base address caps, this is a row index into its array and must stay below the array's
// size, or the cap lands outside its header.
constexpr int fittedIrqCap = 2;                           // IRQ 5

// Each connector and jumper block is centred on its highlight ring, so the part sits under the
// ring the program draws for its setting.
QPointF secondConnectorCentre() { return Layout::secondPpiRing().center(); }
QPointF firstConnectorCentre() { return Layout::firstPpiRing().center(); }
QPointF counterHeaderCentre() { return Layout::counterRing().center(); }
QPointF baseAddressBlockCentre() { return Layout::baseAddressRing().center(); }
QPointF irqBlockCentre() { return Layout::irqRing().center(); }
QPointF upgradeHeaderCentre() { return Layout::upgradeRing().center(); }

// Pin columns of a 25-way connector, counted from its left end.
double connectorPinX(QPointF connectorCentre, int pin)
{
    // Pins spread evenly either side of the centre: with 25 pins the offset is (pin - 12) pitches,
    // so pin 0 sits 144 px left of the centre and pin 12 on it.
    return connectorCentre.x() + (pin - (connectorPinsPerRow - 1) / 2.0) * Layout::pinPitch;
}

// The middle of row `row` of a header `rows` high.
double headerRowY(QPointF headerCentre, int rows, double pitch, int row)
{
    // Rows are centred the same way: for the five-row counter header at an 11 px pitch, row 0 is
    // 22 px above the centre and row 4 is 22 px below. With an even row count no row lands on the
    // centre.
    return headerCentre.y() + (row - (rows - 1) / 2.0) * pitch;
}

// Pin `pin` along one row of a dual-in-line chip lying horizontally.
double dipPinX(QPointF chipCentre, int pinsPerSide, int pin)
{
    // For a chip with 20 pins a side, pin 0 is 9.5 pitches, 114 px, left of the centre; the port
    // chips' alignment with their connectors relies on this figure.
    return chipCentre.x() + (pin - (pinsPerSide - 1) / 2.0) * Layout::pinPitch;
}

// The same for an upright chip, counted from its top.
double dipPinY(QPointF chipCentre, int pinsPerSide, int pin)
{
    // Pin 0 is the topmost.
    return chipCentre.y() + (pin - (pinsPerSide - 1) / 2.0) * Layout::pinPitch;
}

QRectF centredRect(QPointF centre, double width, double height)
{
    // Qt's QRectF takes its top-left corner, so the centre is shifted back by half the size.
    return {centre.x() - width / 2, centre.y() - height / 2, width, height};
}

// The board: a rounded body, and the connector tab on its right with the
// key notch between the long and the short run of fingers.
QPainterPath boardOutline()
{
    // The body is rounded at radius 6; the tab is a separate polygon joined to it.
    const QRectF body = Layout::boardBody();
    QPainterPath outline;
    outline.addRoundedRect(body, 6, 6);

    // The tab reaches 10 px past the first and the last finger, from y 12 to 632.
    const double tabTop = Layout::firstLongFingerY - 10;
    const double tabBottom = Layout::shortFingerY(Layout::shortSectionFingers - 1) + 10;
    const double chamfer = 6;
    QPainterPath tab;
    // The tab starts 4 px inside the body so that the union joins them with no seam, and the
    // chamfer cuts its two outer corners at 45 degrees.
    tab.addPolygon(
        QPolygonF({QPointF(body.right() - 4, tabTop), QPointF(Layout::tabRight - chamfer, tabTop),
                   QPointF(Layout::tabRight, tabTop + chamfer), QPointF(Layout::tabRight, tabBottom - chamfer),
                   QPointF(Layout::tabRight - chamfer, tabBottom), QPointF(body.right() - 4, tabBottom)}));
    tab.closeSubpath();

    // The notch is centred in the gap between the last long finger (y 382) and the first short one
    // (418), at y 400; being 14 px high, it clears both fingers, which reach only 4 px either side
    // of their centres.
    const double notchMiddle = (Layout::longFingerY(Layout::longSectionFingers - 1) + Layout::firstShortFingerY) / 2;
    const double notchHalfWidth = 7;
    QPainterPath notch;
    // It starts 6 px past the body and runs 60 px, beyond the tab's right edge, so it cuts right
    // through the tab; its rounded left end gives the notch a round bottom.
    notch.addRoundedRect(QRectF(body.right() + 6, notchMiddle - notchHalfWidth, 60, 2 * notchHalfWidth), notchHalfWidth,
                         notchHalfWidth);
    // The notch is subtracted after the union; subtracted first, the tab would fill it back in.
    return outline.united(tab).subtracted(notch);
}

} // namespace

QImage BoardPainter::render()
{
    // RGB32 has no alpha, so the picture is filled with the background first, and the shadow and
    // highlight, drawn with partial alpha, blend onto that white.
    QImage image(Layout::pictureSize, QImage::Format_RGB32);
    image.fill(BoardColours::background);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    // The BoardPainter lives only for this call; all its work goes into the painter on this image.
    BoardPainter(painter).paint();
    return image;
}

BoardPainter::BoardPainter(QPainter& target) : painter(target), parts(target), silk(target), copper(target) {}

void BoardPainter::paint()
{
    paintBoard();

    paintPowerTraces();
    paintPortTraces();
    paintCounterTraces();
    paintDataBusTraces();
    paintBusTraces();
    paintGlueLogicTraces();
    paintJumperTraces();
    // The fingers come after the bus traces, which start 2 px inside them, so the gold covers the
    // trace ends.
    paintEdgeConnector();

    // The silkscreen goes over the copper.
    paintOutlines();
    paintLogo();
    paintConnectorLabels();
    paintJumperLabels();
    paintDesignators();

    // The parts come last, over the traces and the silkscreen, so traces that start under a part's
    // body are hidden by it. The mounting holes, drawn among the small parts, cover the ground run
    // and the silk circles where they overlap.
    paintSmallParts();
    paintChips();
    paintConnectors();
    paintJumperBlocks();
}

// ---------------------------------------------------------------- the bare board

void BoardPainter::paintBoard()
{
    const QPainterPath outline = boardOutline();
    // The card lies a little above the background and casts a soft shadow.
    painter.setPen(Qt::NoPen);
    // Two copies of the outline at alpha 30, offset by different amounts, overlap near the card
    // and build a darker shadow there than further out.
    painter.setBrush(QColor(0, 0, 0, 30));
    painter.drawPath(outline.translated(3, 4));
    painter.drawPath(outline.translated(1.5, 2));

    // The gradient spans the whole picture diagonally, light at the top left and dark at the
    // bottom right, not just the board body.
    QLinearGradient mask(0, 0, Layout::pictureSize.width(), Layout::pictureSize.height());
    mask.setColorAt(0, BoardColours::maskLight);
    mask.setColorAt(1, BoardColours::maskDark);
    painter.setBrush(mask);
    painter.drawPath(outline);

    // The mask thins out over the milled edge, which shows darker.
    painter.save();
    // Clipping to the outline keeps only the inner half of the 5 px pen, a 2.5 px dark band inside
    // the card, so the edge never spills onto the background or the shadow.
    painter.setClipPath(outline);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(BoardColours::boardEdge, 5));
    painter.drawPath(outline);
    // A faint white line offset by half a pixel gives the edge a highlight.
    painter.setPen(QPen(QColor(255, 255, 255, 26), 1));
    painter.drawPath(outline.translated(0.5, 0.5));
    // restore drops the clip, which would otherwise cut off everything drawn later outside the
    // board.
    painter.restore();
}

void BoardPainter::paintEdgeConnector()
{
    // Fingers run from fingerLeft to 2 px short of the tab edge: 596 - 2 - 561 = 33 px long.
    const double length = Layout::tabRight - 2 - Layout::fingerLeft;
    auto finger = [&](double y) {
        // Each finger is 8 px tall and centred on its y, leaving 4 px of board between fingers at
        // the 12 px pitch.
        const QRectF rect(Layout::fingerLeft, y - 4, length, 8);
        QLinearGradient gold(rect.topLeft(), rect.bottomLeft());
        gold.setColorAt(0, BoardColours::goldLight);
        gold.setColorAt(0.45, BoardColours::gold);
        gold.setColorAt(1, BoardColours::goldDark);
        painter.setPen(Qt::NoPen);
        painter.setBrush(gold);
        painter.drawRoundedRect(rect, 1.5, 1.5);
    };
    for (int index = 0; index < Layout::longSectionFingers; ++index) finger(Layout::longFingerY(index));
    for (int index = 0; index < Layout::shortSectionFingers; ++index) finger(Layout::shortFingerY(index));
}

// ---------------------------------------------------------------- copper

// Each port chip's pins run straight to its connector's inner row; the
// resistor network pulls the first chip's lines up.
void BoardPainter::paintPortTraces()
{
    const QPointF upper = secondConnectorCentre();
    // The upper chip's top pad row, at y 109, faces the connector above it; the traces end on the
    // connector's lower row, half a pitch below its centre.
    const double upperChipPads = Layout::secondPpiChipCentre().y() - Layout::wideRowSpacing / 2;
    for (int pin = 0; pin < 20; ++pin) {
        // Because the chip's centre is 2.5 pitches left of the connector's, chip pin i and
        // connector pin i share this x.
        const double x = connectorPinX(upper, pin);
        copper.trace({QPointF(x, upperChipPads), QPointF(x, upper.y() + Layout::pinPitch / 2)});
    }
    const QPointF lower = firstConnectorCentre();
    const double lowerChipPads = Layout::firstPpiChipCentre().y() + Layout::wideRowSpacing / 2;
    for (int pin = 0; pin < 20; ++pin) {
        // The lower chip is offset by only 0.5 pitch, so its pin 0 meets connector pin 2; the +2
        // keeps these traces vertical.
        const double x = connectorPinX(lower, pin + 2);
        copper.trace({QPointF(x, lowerChipPads), QPointF(x, lower.y() - Layout::pinPitch / 2)});
    }
    const double networkY = Layout::resistorNetworkCentre().y();
    const double chipTopPads = Layout::firstPpiChipCentre().y() - Layout::wideRowSpacing / 2;
    // Network pin 0 is the common pin, wired in paintPowerTraces. With the network centred 3.5
    // pitches left of the chip, network pin p lines up with chip pin p + 2, so pins 1 to 8 drop
    // straight onto chip pins 3 to 10.
    for (int pin = 1; pin < Layout::resistorNetworkPins; ++pin) {
        const double x = dipPinX(Layout::resistorNetworkCentre(), Layout::resistorNetworkPins, pin);
        copper.trace({QPointF(x, networkY), QPointF(x, chipTopPads)});
    }
}

// The counter chip's outputs swing down and left into the counter header,
// one row each, in parallel 45 degree runs.
void BoardPainter::paintCounterTraces()
{
    const QPointF chip = Layout::counterChipCentre();
    const double padY = chip.y() + Layout::wideRowSpacing / 2;
    const QPointF header = counterHeaderCentre();
    // The header's right-hand column; paintPowerTraces ties the left-hand one to ground.
    const double pinX = header.x() + Layout::counterPitch / 2;
    const double bendX = Layout::counterRing().right();
    for (int row = 0; row < counterHeaderRows; ++row) {
        // Chip bottom-row pins 0 to 4, x 84 to 132, go to header rows 0 to 4 in order.
        const double x = dipPinX(chip, 12, row);
        const double rowY = headerRowY(header, counterHeaderRows, Layout::counterPitch, row);
        // Setting bendY this far above the row makes the diagonal drop exactly as far as it moves
        // left, a 45 degree run: a pin 30 px right of bendX turns 30 px above its row and reaches
        // bendX on the row.
        const double bendY = rowY - (x - bendX);
        copper.trace({QPointF(x, padY), QPointF(x, bendY), QPointF(bendX, rowY), QPointF(pinX, rowY)});
    }
    // The oscillator's output clocks the counter chip.
    const QRectF can = Layout::oscillatorRect();
    // Pin 11, the last on the bottom row, at x 216; the clock route drops 10 px below the pad row,
    // runs left to 6 px past the pin and rises at 45 degrees into it.
    const double clockPinX = dipPinX(chip, 12, 11);
    // The trace leaves the can 7 px in from its lower-left corner.
    const QPointF canPin(can.left() + 7, can.bottom() - 7);
    copper.trace({canPin, QPointF(canPin.x(), padY + 10), QPointF(clockPinX + 6, padY + 10),
                  QPointF(clockPinX, padY + 4), QPointF(clockPinX, padY)});
}

// The counter chip shares the data bus with the port chips: four lines run
// from its top row round the logo's left, up to the upper port chip. Turning
// each corner, the outer trace keeps outside so that none crosses another.
void BoardPainter::paintDataBusTraces()
{
    const QPointF counter = Layout::counterChipCentre();
    const QPointF port = Layout::secondPpiChipCentre();
    const double counterPads = counter.y() - Layout::wideRowSpacing / 2;
    const double portPads = port.y() + Layout::wideRowSpacing / 2;
    const double spacing = 7;
    for (int line = 0; line < 4; ++line) {
        // Counter top-row pins 0 to 3, x 84 to 120, feed port chip bottom-row pins 0 to 3.
        const double startX = dipPinX(counter, 12, line);
        const double runX = 44 + spacing * line;
        // The lower corners step up 3 pixels a line and the upper ones down,
        // which sets the diagonals as far apart as the straight runs.
        const double lowerBendY = 262 - 3 * line;
        const double upperBendY = 230 + 3 * line;
        const double crossY = portPads + 9 + spacing * line;
        const double endX = dipPinX(port, 20, line);
        // Each diagonal's horizontal and vertical legs are equal, so it runs at 45 degrees. Along
        // the lower diagonals y - x falls by 10 a line (218, 208, ...), and 10 divided by the
        // square root of 2 is about 7.07 px, the gap between neighbours.
        copper.trace({QPointF(startX, counterPads), QPointF(startX, lowerBendY + (startX - runX)),
                      QPointF(runX, lowerBendY), QPointF(runX, upperBendY),
                      QPointF(runX + (upperBendY - crossY), crossY), QPointF(endX, crossY), QPointF(endX, portPads)});
    }
}

// The bus buffer and the address comparator take their signals straight from
// the fingers beside them; the other fingers drop through vias at once.
void BoardPainter::paintBusTraces()
{
    // Both upright chips share one x, fingerLeft - 11 - 18 = 532, so this outer pad column at 550,
    // and the inner one at 514, serve both.
    const double outerPadX = Layout::busBufferCentre().x() + Layout::narrowRowSpacing / 2;
    // Traces start 2 px inside the finger so that no gap shows; the gold drawn later covers the
    // overlap.
    const double fingerEnd = Layout::fingerLeft + 2;
    auto fingerToVia = [&](double y, int index) {
        // Alternate fingers put their vias at x 548 and 540, so vias only 12 px apart vertically
        // are staggered.
        const double viaX = index % 2 == 0 ? 548 : 540;
        copper.trace({QPointF(fingerEnd, y), QPointF(viaX, y)});
        copper.via({viaX, y});
    };
    // A finger faces a chip when it is one of the ten from firstFacing on. The chip's centre was
    // set halfway between the first and the tenth, so its pin p lands exactly on finger
    // firstFacing + p: the buffer's pin 0 is at y 94, the same as long finger 6.
    auto facesChip = [](int index, int firstFacing) { return index >= firstFacing && index < firstFacing + 10; };
    for (int index = 0; index < Layout::longSectionFingers; ++index) {
        const double y = Layout::longFingerY(index);
        if (facesChip(index, Layout::busBufferFirstFinger))
            copper.trace({QPointF(outerPadX, y), QPointF(fingerEnd, y)});
        else fingerToVia(y, index);
    }
    for (int index = 0; index < Layout::shortSectionFingers; ++index) {
        const double y = Layout::shortFingerY(index);
        if (facesChip(index, Layout::addressComparatorFirstFinger))
            copper.trace({QPointF(outerPadX, y), QPointF(fingerEnd, y)});
        else fingerToVia(y, index);
    }

    // The buffer's card side and the comparator's spare inputs go down to the
    // other side close by.
    const double innerPadX = Layout::busBufferCentre().x() - Layout::narrowRowSpacing / 2;
    // Inner pins 1 to 8 go to staggered vias; pin 9 is the enable fed from the glue logic, and pin
    // 0 is not wired here.
    for (int pin = 1; pin < 9; ++pin) {
        const double y = dipPinY(Layout::busBufferCentre(), 10, pin);
        const double viaX = pin % 2 == 0 ? 470 : 456;
        copper.trace({QPointF(innerPadX, y), QPointF(viaX, y)});
        copper.via({viaX, y});
    }
    // Comparator inner pins 0 to 4 take the address jumper traces, so only pins 5 to 9 go to vias.
    for (int pin = 5; pin < 10; ++pin) {
        const double y = dipPinY(Layout::addressComparatorCentre(), 10, pin);
        const double viaX = pin % 2 == 0 ? 496 : 486;
        copper.trace({QPointF(innerPadX, y), QPointF(viaX, y)});
        copper.via({viaX, y});
    }
}

// The glue logic enables the bus buffer; its other signals pass to the far side.
void BoardPainter::paintGlueLogicTraces()
{
    const QPointF glue = Layout::glueLogicCentre();
    // The leads are taken 15 px above and below the package centre.
    const double topLeads = glue.y() - 15;
    const double bottomLeads = glue.y() + 15;
    // Buffer inner pin 9, at y 202.
    const double enableY = dipPinY(Layout::busBufferCentre(), 10, 9);
    const double bufferPadX = Layout::busBufferCentre().x() - Layout::narrowRowSpacing / 2;
    // The lead 18 px right of centre rises to the enable pin's height, then runs right to the
    // buffer's inner pad column.
    copper.trace({QPointF(glue.x() + 18, topLeads), QPointF(glue.x() + 18, enableY), QPointF(bufferPadX, enableY)});
    // This via sits 6 px above the enable run, on the lead 18 px left of centre, so it stays off
    // that run.
    const QPointF upperVia(glue.x() - 18, enableY - 6);
    copper.trace({QPointF(upperVia.x(), topLeads), upperVia});
    copper.via(upperVia);
    for (const double leadX : {glue.x() - 18, glue.x() - 6}) {
        // The vias stagger downwards: the lead at -18 gets its via 12 px below the leads and the
        // lead at -6 a further 6 px, y 257 against 263.
        const QPointF lowerVia(leadX, bottomLeads + 12 + (leadX - glue.x() + 18) / 2);
        copper.trace({QPointF(leadX, bottomLeads), lowerVia});
        copper.via(lowerVia);
    }
}

// The address jumpers feed the comparator: the traces leave from under the
// block, step down one after another and fan out to its inputs.
void BoardPainter::paintJumperTraces()
{
    const QPointF block = baseAddressBlockCentre();
    // Five rows at jumperPitch reach 32.5 px either side of the block's centre.
    const double blockBottom = block.y() + baseAddressLines.size() * Layout::jumperPitch / 2;
    const QPointF comparator = Layout::addressComparatorCentre();
    // The comparator's inner pad column, shared with the bus buffer.
    const double padX = comparator.x() - Layout::narrowRowSpacing / 2;
    for (int line = 0; line < int(baseAddressLines.size()); ++line) {
        // Start points step 4 px left a line, from 8 px right of the block's centre.
        const double x = block.x() + 8 - 4 * line;
        // Jumper line i feeds comparator inner pin i; pins 0 to 4 are 12 px apart.
        const double padY = dipPinY(comparator, 10, line);
        // Bends step down 8 px a line, and each 45 degree diagonal carries its trace right by as
        // much as it still has to drop to its pin, so x - y falls by 12 from one line's diagonal
        // to the next.
        const double bendY = blockBottom + 7 + 8 * line;
        const double bendEndX = x + (padY - bendY);
        // Traces start 3 px above the block's bottom edge, under the header drawn later.
        copper.trace({QPointF(x, blockBottom - 3), QPointF(x, bendY), QPointF(bendEndX, padY), QPointF(padX, padY)});
    }
    // The common side of the interrupt jumpers goes through to the other side.
    const QPointF irqBlock = irqBlockCentre();
    // Eleven rows at 12 px reach 66 px below the centre.
    const double irqBottom = irqBlock.y() + irqLines.size() * Layout::pinPitch / 2;
    // 6 px left of centre, the left-hand of the block's two columns at the 12 px pitch.
    const QPointF irqVia(irqBlock.x() - 6, irqBottom + 14);
    copper.trace({QPointF(irqVia.x(), irqBottom - 3), irqVia});
    copper.via(irqVia);
}

// A wide ground run down the card's left edge between the mounting holes,
// with the counter header's ground pin tied to it.
void BoardPainter::paintPowerTraces()
{
    const QPointF top = Layout::topMountingHole();
    const QPointF bottom = Layout::bottomMountingHole();
    const double edgeX = 10;
    // The run leaves 7.8 px down and left of the top hole's centre, continues at 45 degrees out to
    // x 10, and comes back the same way into the bottom hole.
    copper.trace({top + QPointF(-7.8, 7.8), QPointF(edgeX, top.y() + 12), QPointF(edgeX, bottom.y() - 12),
                  bottom + QPointF(-7.8, -7.8)},
                 CopperLayer::powerWidth);
    const QPointF header = counterHeaderCentre();
    // The left-hand column of the header's last row is its ground pin; a wide trace joins it
    // straight across to the edge run.
    const double groundPinX = header.x() - Layout::counterPitch / 2;
    const double lastRowY = headerRowY(header, counterHeaderRows, Layout::counterPitch, counterHeaderRows - 1);
    copper.trace({QPointF(edgeX, lastRowY), QPointF(groundPinX, lastRowY)}, CopperLayer::powerWidth);

    // The pull-up network's common pin goes to the supply underneath.
    const QPointF network = Layout::resistorNetworkCentre();
    // Network pin 0, the one left out of paintPortTraces; its trace drops 16 px to the via.
    const double commonX = dipPinX(network, Layout::resistorNetworkPins, 0);
    copper.trace({QPointF(commonX, network.y()), QPointF(commonX, network.y() + 16)});
    copper.via({commonX, network.y() + 16});
}

// ---------------------------------------------------------------- silkscreen

void BoardPainter::paintLogo()
{
    // Every part of the logo is an offset from this one centre, so moving logoCentre moves the
    // whole block.
    const QPointF centre = Layout::logoCentre();
    silk.text("VELTRIX", centre + QPointF(0, -24), Qt::AlignCenter, {34, true, 3});
    silk.line(centre + QPointF(-96, -2), centre + QPointF(96, -2));
    silk.text("QK-7720", centre + QPointF(0, 17), Qt::AlignCenter, {22, true, 1.5});
    silk.text("48-CHANNEL DIGITAL I/O", centre + QPointF(0, 41), Qt::AlignCenter, {9, true, 1});

    // The board's own part number and revision, small, along the left edge.
    silk.rotatedText("QK-7720 PCB  REV B", QPointF(22, 250), -90, {8, true, 0.8});
}

void BoardPainter::paintConnectorLabels()
{
    const QRectF upperRing = Layout::secondPpiRing();
    const QRectF lowerRing = Layout::firstPpiRing();
    const TextStyle name{12, true, 0.5};
    const TextStyle designator{10, true, 0};
    // Name and designator sit 8 px right of the ring, 9 px above and 9 px below its centre.
    silk.text("PPI 1", QPointF(upperRing.right() + 8, upperRing.center().y() - 9), Qt::AlignLeft | Qt::AlignVCenter,
              name);
    silk.text("J2", QPointF(upperRing.right() + 8, upperRing.center().y() + 9), Qt::AlignLeft | Qt::AlignVCenter,
              designator);
    silk.text("PPI 0", QPointF(lowerRing.right() + 8, lowerRing.center().y() - 9), Qt::AlignLeft | Qt::AlignVCenter,
              name);
    silk.text("J1", QPointF(lowerRing.right() + 8, lowerRing.center().y() + 9), Qt::AlignLeft | Qt::AlignVCenter,
              designator);

    // Pin numbers at the ends of the long connectors.
    const TextStyle pinNumber{8, true, 0};
    // Half the box header's width puts the pin numbers 3 px beyond each end of the box.
    const double halfBox = PartPainter::boxHeaderSize(connectorPinsPerRow, Layout::pinPitch).width() / 2;
    for (const QPointF centre : {secondConnectorCentre(), firstConnectorCentre()}) {
        // A connector in the top half of the picture has its outer row above its centre, one in
        // the bottom half below, so "1" marks the row nearer the board edge in both.
        const bool upperEdge = centre.y() < Layout::pictureSize.height() / 2;
        const double outerRowY = centre.y() + (upperEdge ? -1 : 1) * Layout::pinPitch / 2;
        const double innerRowY = centre.y() + (upperEdge ? 1 : -1) * Layout::pinPitch / 2;
        // "1" goes at the left end of the outer row and "50" at the right end of the inner row.
        silk.text("1", QPointF(centre.x() - halfBox - 3, outerRowY), Qt::AlignRight | Qt::AlignVCenter, pinNumber);
        silk.text("50", QPointF(centre.x() + halfBox + 3, innerRowY), Qt::AlignLeft | Qt::AlignVCenter, pinNumber);
    }

    const QRectF counter = Layout::counterRing();
    // The name goes above the counter ring and the designator below it.
    silk.text("CTR", QPointF(counter.center().x(), counter.top() - 2), Qt::AlignHCenter | Qt::AlignBottom,
              {11, true, 0.5});
    silk.text("J3", QPointF(counter.center().x(), counter.bottom() + 2), Qt::AlignHCenter | Qt::AlignTop, designator);
}

void BoardPainter::paintJumperLabels()
{
    const TextStyle rowLabel{9, true, 0};
    const TextStyle designator{10, true, 0};

    const QRectF baseRing = Layout::baseAddressRing();
    const QPointF base = baseAddressBlockCentre();
    for (int row = 0; row < int(baseAddressLines.size()); ++row) {
        // Labels use the same headerRowY and jumperPitch as the pins in paintJumperBlocks, so each
        // sits level with its row; changing the pitch in only one place would misalign them.
        const double y = headerRowY(base, int(baseAddressLines.size()), Layout::jumperPitch, row);
        silk.text(baseAddressLines[row], QPointF(baseRing.right() + 4, y), Qt::AlignLeft | Qt::AlignVCenter, rowLabel);
    }
    silk.text("JP1", QPointF(base.x(), baseRing.top() - 3), Qt::AlignHCenter | Qt::AlignBottom, designator);

    const QRectF irqRing = Layout::irqRing();
    const QPointF irq = irqBlockCentre();
    const double labelX = irqRing.right() + 4;
    for (int row = 0; row < int(irqLines.size()); ++row) {
        // The IRQ block is laid out at pinPitch, not jumperPitch, here as in paintJumperBlocks and
        // paintOutlines.
        const double y = headerRowY(irq, int(irqLines.size()), Layout::pinPitch, row);
        silk.text(irqLines[row], QPointF(labelX, y), Qt::AlignLeft | Qt::AlignVCenter, rowLabel);
    }
    const double firstRowY = headerRowY(irq, int(irqLines.size()), Layout::pinPitch, 0);
    const double lastRowY = headerRowY(irq, int(irqLines.size()), Layout::pinPitch, int(irqLines.size()) - 1);
    // IRQ heads the column 14 px above the first row, and JP2 sits 16 px below the last.
    silk.text("IRQ", QPointF(labelX, firstRowY - 14), Qt::AlignLeft | Qt::AlignVCenter, {10, true, 0.5});
    silk.text("JP2", QPointF(labelX, lastRowY + 16), Qt::AlignLeft | Qt::AlignVCenter, designator);

    const QRectF upgradeRing = Layout::upgradeRing();
    silk.rotatedText("UPGRADE", QPointF(upgradeRing.left() - 6, upgradeRing.center().y()), -90, {9, true, 1});
    silk.text("JP3", QPointF(upgradeRing.center().x(), upgradeRing.top() - 3), Qt::AlignHCenter | Qt::AlignBottom,
              designator);
}

void BoardPainter::paintDesignators()
{
    const TextStyle designator{10, true, 0};
    auto leftOf = [&](const char* name, QPointF chipCentre, int pinsPerSide) {
        // The name ends 5 px left of the chip body, whose length the part painter gives for that
        // pin count.
        const double chipLeft = chipCentre.x() - PartPainter::dipBodyLength(pinsPerSide) / 2;
        silk.text(name, QPointF(chipLeft - 5, chipCentre.y()), Qt::AlignRight | Qt::AlignVCenter, designator);
    };
    leftOf("U2", Layout::secondPpiChipCentre(), 20);
    leftOf("U1", Layout::firstPpiChipCentre(), 20);
    leftOf("U3", Layout::counterChipCentre(), 12);

    // Upright chips are labelled below their body, 3 px clear of it.
    const double uprightHalfLength = PartPainter::dipBodyLength(10) / 2;
    const QPointF buffer = Layout::busBufferCentre();
    const QPointF comparator = Layout::addressComparatorCentre();
    silk.text("U5", QPointF(buffer.x(), buffer.y() + uprightHalfLength + 3), Qt::AlignHCenter | Qt::AlignTop,
              designator);
    silk.text("U4", QPointF(comparator.x(), comparator.y() + uprightHalfLength + 3), Qt::AlignHCenter | Qt::AlignTop,
              designator);

    const QPointF glue = Layout::glueLogicCentre();
    silk.text("U6", QPointF(glue.x() - 28, glue.y()), Qt::AlignRight | Qt::AlignVCenter, designator);
    const QRectF can = Layout::oscillatorRect();
    silk.text("X1", QPointF(can.center().x(), can.top() - 3), Qt::AlignHCenter | Qt::AlignBottom, designator);
    const QPointF capacitor = Layout::bulkCapacitorCentre();
    silk.text("C1", QPointF(capacitor.x() + 21, capacitor.y() + 6), Qt::AlignLeft | Qt::AlignVCenter, designator);
    silk.text("+", QPointF(capacitor.x() + 21, capacitor.y() - 9), Qt::AlignLeft | Qt::AlignVCenter, {11, true, 0});
    const QPointF network = Layout::resistorNetworkCentre();
    // The network's 9 pins at 12 px span 108 px, so the label ends 5 px left of its left end.
    silk.text("RN1", QPointF(network.x() - Layout::resistorNetworkPins * Layout::pinPitch / 2 - 5, network.y()),
              Qt::AlignRight | Qt::AlignVCenter, designator);
}

void BoardPainter::paintOutlines()
{
    // Each outline is 5 px wider and taller than its part, a 2.5 px margin on every side.
    const QSizeF box = PartPainter::boxHeaderSize(connectorPinsPerRow, Layout::pinPitch);
    silk.outline(centredRect(secondConnectorCentre(), box.width() + 5, box.height() + 5));
    silk.outline(centredRect(firstConnectorCentre(), box.width() + 5, box.height() + 5));
    silk.outline(
        centredRect(counterHeaderCentre(), 2 * Layout::counterPitch + 5, counterHeaderRows * Layout::counterPitch + 5));
    silk.outline(centredRect(baseAddressBlockCentre(), 2 * Layout::jumperPitch + 5,
                             baseAddressLines.size() * Layout::jumperPitch + 5));
    // The IRQ block at 12 px pitch, two columns by eleven rows.
    silk.outline(centredRect(irqBlockCentre(), 2 * Layout::pinPitch + 5, irqLines.size() * Layout::pinPitch + 5));
    silk.outline(centredRect(upgradeHeaderCentre(), Layout::jumperPitch + 5, upgradePins * Layout::jumperPitch + 5));
    silk.outline(Layout::oscillatorRect().adjusted(-3, -3, 3, 3), 4);
    silk.circle(Layout::bulkCapacitorCentre(), Layout::bulkCapacitorRadius + 3);
    // A silk circle of radius 14.5 around each mounting hole.
    for (const QPointF hole : {Layout::topMountingHole(), Layout::bottomMountingHole()}) silk.circle(hole, 14.5);

    // A white field for the serial number label.
    silk.text("S/N", QPointF(40, 110), Qt::AlignLeft | Qt::AlignVCenter, {8, true, 0});
    // The field starts 20 px right of the start of its S/N label.
    silk.filledRect(QRectF(60, 104, 52, 12));
}

// ---------------------------------------------------------------- parts

void BoardPainter::paintChips()
{
    // Each chip gets its centre, pins per side, row spacing and orientation; the two port chips
    // have 20 pins a side on wide rows and lie horizontally.
    parts.dipChip({Layout::secondPpiChipCentre(), 20, Layout::wideRowSpacing, Qt::Horizontal, "82C55A", "CP 9542"});
    parts.dipChip({Layout::firstPpiChipCentre(), 20, Layout::wideRowSpacing, Qt::Horizontal, "82C55A", "CP 9542"});
    parts.dipChip({Layout::counterChipCentre(), 12, Layout::wideRowSpacing, Qt::Horizontal, "82C54", "CP 9538"});
    // The buffer and the comparator stand upright on narrow rows, so their pins run down the y
    // axis, as dipPinY assumes.
    parts.dipChip({Layout::busBufferCentre(), 10, Layout::narrowRowSpacing, Qt::Vertical, "74HCT245", "9547"});
    parts.dipChip({Layout::addressComparatorCentre(), 10, Layout::narrowRowSpacing, Qt::Vertical, "74HCT688", "9551"});
    parts.soicChip(Layout::glueLogicCentre(), 7, "HCT32");
    parts.oscillator(Layout::oscillatorRect(), "8.000");
}

void BoardPainter::paintConnectors()
{
    // The same box header at each port connector, with the flag differing between the upper and
    // the lower one.
    parts.boxHeader(secondConnectorCentre(), connectorPinsPerRow, Layout::pinPitch, true);
    parts.boxHeader(firstConnectorCentre(), connectorPinsPerRow, Layout::pinPitch, false);
    // Two columns of five at the counter pitch, matching its outline and traces.
    parts.pinHeader(counterHeaderCentre(), 2, counterHeaderRows, Layout::counterPitch, BoardColours::blackPlastic);
}

void BoardPainter::paintJumperBlocks()
{
    const QPointF base = baseAddressBlockCentre();
    const int baseRows = int(baseAddressLines.size());
    // Pins first, then the caps over them; each cap is centred on the block's middle so that it
    // bridges both columns of its row.
    parts.pinHeader(base, 2, baseRows, Layout::jumperPitch, BoardColours::greyPlastic);
    for (int row : fittedBaseAddressCaps)
        parts.jumperCap({base.x(), headerRowY(base, baseRows, Layout::jumperPitch, row)}, Layout::jumperPitch);

    const QPointF irq = irqBlockCentre();
    const int irqRows = int(irqLines.size());
    parts.pinHeader(irq, 2, irqRows, Layout::pinPitch, BoardColours::greyPlastic);
    // The IRQ cap uses the ordinary pin pitch, like the IRQ header.
    parts.jumperCap({irq.x(), headerRowY(irq, irqRows, Layout::pinPitch, fittedIrqCap)}, Layout::pinPitch);

    // One column and no cap.
    parts.pinHeader(upgradeHeaderCentre(), 1, upgradePins, Layout::jumperPitch, BoardColours::greyPlastic);
}

void BoardPainter::paintSmallParts()
{
    using Kind = PartPainter::SmdKind;
    // A decoupling capacitor at the end of each chip, by its supply pin.
    parts.smdPart(Layout::secondPpiChipCentre() + QPointF(138, 0), Qt::Vertical, Kind::Capacitor);
    // The port chips' capacitors sit 138 px right of centre, two pitches past the last pin at 114
    // px.
    parts.smdPart(Layout::firstPpiChipCentre() + QPointF(138, 0), Qt::Vertical, Kind::Capacitor);
    // The counter chip's goes 84 px left and 22 px up, beyond its first pin at 66 px left.
    parts.smdPart(Layout::counterChipCentre() + QPointF(-84, -22), Qt::Vertical, Kind::Capacitor);
    // For the upright chips it sits 72 px above centre, 18 px beyond the top pin at 54 px.
    parts.smdPart(Layout::busBufferCentre() + QPointF(0, -72), Qt::Horizontal, Kind::Capacitor);
    parts.smdPart(Layout::addressComparatorCentre() + QPointF(0, -72), Qt::Horizontal, Kind::Capacitor);
    // The oscillator's supply filter and the reset network.
    const QRectF can = Layout::oscillatorRect();
    parts.smdPart(QPointF(can.right() + 10, can.top() + 12), Qt::Vertical, Kind::Capacitor);
    parts.smdPart(QPointF(can.right() + 10, can.top() + 30), Qt::Vertical, Kind::Resistor);
    // Two resistors 14 px apart, with a capacitor to their right at the height between them.
    parts.smdPart(QPointF(330, 440), Qt::Horizontal, Kind::Resistor);
    parts.smdPart(QPointF(330, 454), Qt::Horizontal, Kind::Resistor);
    parts.smdPart(QPointF(354, 447), Qt::Vertical, Kind::Capacitor);

    parts.resistorNetwork(Layout::resistorNetworkCentre(), Layout::resistorNetworkPins, "A103J");
    parts.electrolytic(Layout::bulkCapacitorCentre(), Layout::bulkCapacitorRadius);
    // The holes are drawn in the background colour, so they show the white behind the card.
    parts.mountingHole(Layout::topMountingHole(), BoardColours::background);
    parts.mountingHole(Layout::bottomMountingHole(), BoardColours::background);
}
