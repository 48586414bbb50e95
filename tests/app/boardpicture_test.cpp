/*
 * Checks the board image that the board description carries. BoardPictureValue pulls the Picture
 * setting's bytes from the parsed template. The first test reads the header of class name and byte
 * count that those bytes start with. The second walks the JPEG behind that header, segment by
 * segment, through Segments. The last two decode it through TPicture and check its size and a few
 * chosen pixels. Every test reads the resource afresh, so the tests share no state.
 */
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <algorithm>
#include <cstdint>
#include <vector>

#include "gui/description/descriptionparser.h"
#include "gui/forms/resources.h"
#include "gui/graphics/jpegimage.h"
#include "gui/graphics/picture.h"

namespace {

// The picture value of the board image, as the description carries it.
std::vector<std::uint8_t> BoardPictureValue()
{
    // Parses the resource on every call, so each test works on its own copy of the bytes.
    const auto root = TDescriptionParser(ReadResourceText("board/template.desc")).Parse();
    // Returns the first Picture setting of the first child named BoardImage1; any later match is
    // never reached.
    for (const auto& child : root.Children)
        if (child.Name == "BoardImage1")
            for (const auto& setting : child.Settings)
                if (setting.Property == "Picture") return setting.Value.Bytes;
    // ADD_FAILURE is used rather than an assertion because a function that returns a value cannot
    // use ASSERT; the empty result then makes the callers' size checks fail.
    ADD_FAILURE() << "no picture";
    return {};
}

// One marker segment: the byte after 0xFF, and the payload that follows the two length bytes.
struct TSegment {
    std::uint8_t marker;
    std::vector<std::uint8_t> body;
};

// Splits a JPEG stream into its marker segments, stepping over the
// entropy-coded data that follows each start of scan.
std::vector<TSegment> Segments(const std::vector<std::uint8_t>& jpeg)
{
    std::vector<TSegment> segments;
    // Starts past the two-byte start-of-image marker, which has no length field.
    std::size_t at = 2;
    // Four bytes are needed for 0xFF, the marker and the big-endian length; a shorter tail ends
    // the loop without a segment.
    while (at + 4 <= jpeg.size()) {
        EXPECT_EQ(jpeg[at], 0xFF) << "at byte " << at;
        const std::uint8_t marker = jpeg[at + 1];
        // End-of-image has no length, so it is stored with an empty body and must be the stream's
        // last two bytes.
        if (marker == 0xD9) {
            segments.push_back({marker, {}});
            EXPECT_EQ(at + 2, jpeg.size()) << "the stream ends with its end-of-image marker";
            break;
        }
        // The length counts its own two bytes but not the marker. A length of 17 gives a 15-byte
        // body, from at+4 up to at+19, and the next marker at at+19.
        const std::size_t length = jpeg[at + 2] << 8 | jpeg[at + 3];
        segments.push_back({marker, std::vector<std::uint8_t>(jpeg.begin() + at + 4, jpeg.begin() + at + 2 + length)});
        at += 2 + length;
        // Only a start of scan is followed by coded data, which has no length to jump over.
        if (marker != 0xDA) continue;
        // Skips coded bytes up to the next real marker. 0xFF 0x00 is a stuffed data byte and 0xFF
        // D0 to D7 is a restart marker, so neither ends the scan.
        while (at + 1 < jpeg.size() &&
               !(jpeg[at] == 0xFF && jpeg[at + 1] != 0 && (jpeg[at + 1] < 0xD0 || jpeg[at + 1] > 0xD7)))
            ++at;
    }
    return segments;
}

// The value is one length byte, 10 bytes of class name and a 4-byte little-endian count, 15 bytes
// in all, followed by exactly count bytes.
TEST(BoardPicture, IsCarriedInThreeFields)
{
    const auto value = BoardPictureValue();
    // More than 15 bytes, so at least one byte follows the header.
    ASSERT_GT(value.size(), 15u);
    EXPECT_EQ(value[0], 10);
    EXPECT_EQ(std::string(value.begin() + 1, value.begin() + 11), "TJPEGImage");
    // value[14] is widened before the 24-bit shift so that a top byte of 0x80 or more cannot
    // overflow the int that the other bytes are promoted to.
    const std::uint32_t count =
        value[11] | value[12] << 8 | value[13] << 16 | static_cast<std::uint32_t>(value[14]) << 24;
    EXPECT_EQ(count, value.size() - 15);
}

TEST(BoardPicture, IsAProgressiveJfifStreamOfTheCard)
{
    const auto value = BoardPictureValue();
    // Drops the 15-byte header checked by the previous test, leaving the JPEG stream itself.
    const std::vector<std::uint8_t> jpeg(value.begin() + 15, value.end());
    ASSERT_GE(jpeg.size(), 4u);
    EXPECT_EQ(jpeg[0], 0xFF);
    EXPECT_EQ(jpeg[1], 0xD8);
    const auto segments = Segments(jpeg);
    ASSERT_FALSE(segments.empty());

    const auto& app0 = segments.front();
    ASSERT_EQ(app0.marker, 0xE0) << "JFIF comes first";
    ASSERT_GE(app0.body.size(), 12u);
    EXPECT_EQ(std::string(app0.body.begin(), app0.body.begin() + 5), std::string("JFIF\0", 5));
    EXPECT_EQ(app0.body[5], 1);
    EXPECT_EQ(app0.body[6], 1) << "version 1.01";
    EXPECT_EQ(app0.body[7], 1) << "dots per inch";
    // After the five-byte identifier, two version bytes and the unit byte, bytes 8–9 hold the
    // horizontal density and bytes 10–11 the vertical one.
    EXPECT_EQ(app0.body[8] << 8 | app0.body[9], 72);
    EXPECT_EQ(app0.body[10] << 8 | app0.body[11], 72);

    int frames = 0, scans = 0;
    for (const auto& segment : segments) {
        if (segment.marker == 0xDA) ++scans;
        // Counts each start-of-frame marker: C0 to CF, leaving out C4 and CC, which share that
        // range but do not start a frame.
        if (segment.marker >= 0xC0 && segment.marker <= 0xCF && segment.marker != 0xC4 && segment.marker != 0xCC) {
            ++frames;
            EXPECT_EQ(segment.marker, 0xC2) << "progressive, Huffman-coded";
            const auto& sof = segment.body;
            // 15 bytes: precision, two-byte height, two-byte width, component count, then three
            // bytes per component.
            ASSERT_EQ(sof.size(), 15u);
            EXPECT_EQ(sof[0], 8) << "bits per sample";
            // Height 652 comes before width 600; the decode test reads them back as Width 600 and
            // Height 652.
            EXPECT_EQ(sof[1] << 8 | sof[2], 652);
            EXPECT_EQ(sof[3] << 8 | sof[4], 600);
            EXPECT_EQ(sof[5], 3);
            // The sampling byte of component c sits at 7 + 3c, just after that component's
            // identifier.
            for (int c = 0; c < 3; ++c) EXPECT_EQ(sof[7 + 3 * c], 0x11) << "component " << c << " sampled 1 x 1";
        }
    }
    EXPECT_EQ(frames, 1);
    EXPECT_EQ(scans, 10);
}

TEST(BoardPicture, DecodesAt600By652Pixels)
{
    TPicture picture;
    picture.LoadFromData(BoardPictureValue());
    EXPECT_EQ(picture.Width(), 600);
    EXPECT_EQ(picture.Height(), 652);
}

TEST(BoardPicture, IsWhiteWhereTheCardDoesNotReachTheEdge)
{
    // On the white main window the picture must show no box of its own.
    TPicture picture;
    picture.LoadFromData(BoardPictureValue());
    // Pixels are read from the decoded TJPEGImage, so the test stops if the picture did not load
    // as one.
    const auto* jpeg = dynamic_cast<const TJPEGImage*>(picture.Graphic());
    ASSERT_NE(jpeg, nullptr);
    const QImage& image = jpeg->Image();
    struct TSpot {
        const char* where;
        int x, y;
    };
    // Right of the bus connector's fingers, and the notch between them.
    const TSpot spots[] = {{"top right corner", 598, 2}, {"bottom right corner", 598, 649}, {"the notch", 595, 400}};
    for (const auto& spot : spots) {
        SCOPED_TRACE(spot.where);
        const QColor colour = image.pixelColor(spot.x, spot.y);
        // The smallest of the three channels must reach 250, which allows small deviations from
        // pure white.
        EXPECT_GE(std::min({colour.red(), colour.green(), colour.blue()}), 250);
    }
}

} // namespace
