// Start-up cost: loading the board description (parse, create, decode the
// picture) next to its floor, libjpeg decoding the same stream bare.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "app/template.h"
#include "gui/description/descriptionparser.h"
#include "gui/forms/application.h"
#include "gui/forms/resources.h"

extern "C" {
#include <jpeglib.h>
}

namespace {

// Finds the first Picture setting among the root's direct children and returns its value after the
// first 15 bytes; returns empty when none has one.
std::vector<std::uint8_t> BoardJpeg()
{
    const auto root = TDescriptionParser(ReadResourceText("board/template.desc")).Parse();
    for (const auto& child : root.Children)
        for (const auto& setting : child.Settings)
            if (setting.Property == "Picture") return {setting.Value.Bytes.begin() + 15, setting.Value.Bytes.end()};
    return {};
}

void LoadDescription(benchmark::State& state)
{
    for (auto _ : state) {
        // Each iteration parses, creates the components and decodes the picture; the window is
        // destroyed inside the loop body, so its teardown is timed too.
        auto form = std::make_unique<TMainForm>(Application);
        benchmark::DoNotOptimize(form.get());
    }
}
BENCHMARK(LoadDescription)->Unit(benchmark::kMillisecond);

void ParseDescriptionOnly(benchmark::State& state)
{
    const auto text = ReadResourceText("board/template.desc");
    // Parses only and creates nothing, so the gap to LoadDescription is the cost of creating and
    // decoding.
    for (auto _ : state) benchmark::DoNotOptimize(TDescriptionParser(text).Parse());
}
BENCHMARK(ParseDescriptionOnly)->Unit(benchmark::kMillisecond);

void BareLibjpegDecode(benchmark::State& state)
{
    const auto jpeg = BoardJpeg();
    std::vector<unsigned char> pixels;
    for (auto _ : state) {
        jpeg_decompress_struct info{};
        jpeg_error_mgr errors{};
        // libjpeg's standard error handler: a fatal decode error ends the process through its
        // error_exit.
        info.err = jpeg_std_error(&errors);
        jpeg_create_decompress(&info);
        jpeg_mem_src(&info, jpeg.data(), jpeg.size());
        jpeg_read_header(&info, TRUE);
        // Four bytes a pixel, which the buffer size below assumes.
        info.out_color_space = JCS_EXT_BGRA;
        jpeg_start_decompress(&info);
        pixels.resize(static_cast<std::size_t>(info.output_width) * info.output_height * 4);
        while (info.output_scanline < info.output_height) {
            // Each scanline is read into its own row of the buffer.
            JSAMPROW row = pixels.data() + static_cast<std::size_t>(info.output_scanline) * info.output_width * 4;
            jpeg_read_scanlines(&info, &row, 1);
        }
        jpeg_finish_decompress(&info);
        jpeg_destroy_decompress(&info);
        benchmark::DoNotOptimize(pixels.data());
    }
}
BENCHMARK(BareLibjpegDecode)->Unit(benchmark::kMillisecond);

} // namespace
