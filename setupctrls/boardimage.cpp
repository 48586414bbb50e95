/*
 * Draws one picture and holds the highlight circles over it. Changes to the picture or its display
 * flags all pass through HandlePictureChange, which resizes, sets opacity and repaints. Paint
 * records the first position before centring on the parent. The private message starts the tour at
 * the first circle, and tab order follows the kind menu entries.
 */
#include "setupctrls/boardimage.h"

#include <algorithm>

#include "setupctrls/boardhighlight.h"

TBoardImage::TBoardImage(TComponent* owner) : TCustomPanel(owner)
{
    FSetCaptionFromName = false;
    // Changes inside the graphic are relayed by the picture as well, so they also rerun the
    // layout.
    FPicture.OnChange = [this](TObject*) { HandlePictureChange(); };
    SetHeight(105);
    SetWidth(105);
    SetAutoSize(true);
}

void TBoardImage::SetScale(bool value)
{
    if (value == FScale) return;
    FScale = value;
    HandlePictureChange();
}

void TBoardImage::SetCenter(bool value)
{
    if (value == FCenter) return;
    FCenter = value;
    HandlePictureChange();
}

void TBoardImage::SetStretch(bool value)
{
    if (value == FStretch) return;
    FStretch = value;
    HandlePictureChange();
}

void TBoardImage::SetTransparent(bool value)
{
    if (value == FTransparent) return;
    FTransparent = value;
    HandlePictureChange();
}

void TBoardImage::HandlePictureChange()
{
    // An empty picture leaves the bounds as they are.
    if (AutoSize() && FPicture.Width() > 0 && FPicture.Height() > 0)
        SetBounds(Left(), Top(), FPicture.Width(), FPicture.Height());
    if (auto* graphic = FPicture.Graphic()) {
        // Metafiles and icons keep their own transparency.
        if (graphic->ClassName() != "TMetafile" && graphic->ClassName() != "TIcon")
            graphic->SetTransparent(FTransparent);
        // The image is opaque only when the picture covers it: a 200×150 graphic fills a 200×150
        // image, but in a 250×150 one it leaves a strip unless stretched.
        SetOpaque(!graphic->Transparent() &&
                  (FStretch || (graphic->Width() >= Width() && graphic->Height() >= Height())));
        if (RequestPaletteRealize() && FPaintInProgress) Repaint();
    } else {
        SetOpaque(false);
    }
    // Invalidating during a paint would queue yet another paint.
    if (!FPaintInProgress) Invalidate();
}

bool TBoardImage::RequestPaletteRealize()
{
    auto* graphic = FPicture.Graphic();
    if (!Visible() || Loading() || !graphic || !graphic->PaletteModified()) return false;
    if (graphic->Palette() == 0) graphic->SetPaletteModified(false);
    return false;
}

std::uintptr_t TBoardImage::GetPalette() const
{
    auto* graphic = FPicture.Graphic();
    return graphic ? graphic->Palette() : 0;
}

TRect TBoardImage::PictureRect() const
{
    if (FStretch) return {0, 0, Width(), Height()};
    const int width = FPicture.Width(), height = FPicture.Height();
    // A 200-wide picture in a 300-wide image starts at 50; a larger picture gives a negative
    // offset.
    if (FCenter) return Bounds((Width() - width) / 2, (Height() - height) / 2, width, height);
    return {0, 0, width, height};
}

bool TBoardImage::CanAutoSize(int& newWidth, int& newHeight)
{
    // Without a picture there is no size to keep.
    if (FPicture.Width() <= 0 || FPicture.Height() <= 0) return true;
    // With alLeft or alRight only the width follows the picture, with alTop or alBottom only the
    // height; other alignments change neither.
    if (Align() == alNone || Align() == alLeft || Align() == alRight) newWidth = FPicture.Width();
    if (Align() == alNone || Align() == alTop || Align() == alBottom) newHeight = FPicture.Height();
    return true;
}

void TBoardImage::Paint()
{
    // Taken before any centring, so DesignLeft and DesignTop keep the description's spot.
    if (!FPositionRecorded) {
        FDesignLeft = Left();
        FDesignTop = Top();
        FPositionRecorded = true;
    }
    if (FCenterOnForm && Parent()) {
        SetLeft((Parent()->Width() - Width()) / 2);
        SetTop((Parent()->Height() - Height()) / 2);
    }
    // The flag is restored, even on an exception, so a nested paint does not clear an outer one's
    // mark.
    const bool wasPainting = FPaintInProgress;
    FPaintInProgress = true;
    try {
        if (auto* graphic = FPicture.Graphic()) Canvas().StretchDraw(PictureRect(), *graphic);
    } catch (...) {
        FPaintInProgress = wasPainting;
        throw;
    }
    FPaintInProgress = wasPainting;
}

void TBoardImage::WndProc(TMessage& message)
{
    if (message.Msg == WM_OPENFIRSTPOPUP) WMOpenFirstPopup(message);
    else TCustomPanel::WndProc(message);
}

void TBoardImage::WMOpenFirstPopup(TMessage& message)
{
    if (!FFirst) return;
    // Enter opens the popup, the click pins it, and the leave then keeps it open. With WParam 0,
    // as the help form sends, the linked circles are relayed these too.
    FFirst->CMMouseEnter(message);
    FFirst->Click();
    FFirst->CMMouseLeave(message);
}

std::vector<TGraphicControl*> TBoardImage::GraphicChildrenInTabOrder() const
{
    auto order = TCustomPanel::GraphicChildrenInTabOrder();
    const std::vector<TMenuItem*> entries = TKindMenus(FMenu).Entries();
    const auto place = [&entries](const TGraphicControl* control) {
        const TMenuItem* entry = nullptr;
        if (control->ClassName() == "TBoardHighlight")
            entry = static_cast<const TBoardHighlight*>(control)->MenuEntry();
        // Controls without an entry get the end index and sort after all entries; stable_sort
        // keeps the base order among equals.
        return std::ranges::find(entries, entry) - entries.begin();
    };
    std::ranges::stable_sort(order, {}, place);
    return order;
}
