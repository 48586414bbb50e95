// The floor for the whole program's start-up and memory: decode the board
// picture with libjpeg and show it stretched in a bare maximized Qt window
// with a menu bar. With QK_STARTUP_MARKS=1 it prints the same
// "startup-mark main-window-painted" line as the program, at the first idle
// moment after its window is painted. It stays apart from our class library,
// so that it pays for nothing of it. Run by scripts/bench:
//   startupfloor board/board.jpg
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QWidget>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

extern "C" {
#include <jpeglib.h>
}

namespace {

struct JpegErrors {
    jpeg_error_mgr manager{};
    std::jmp_buf jump{};
};

[[noreturn]] void ExitOnJpegError(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->jump, 1);
}

QImage DecodeLines(jpeg_decompress_struct& info)
{
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_EXT_BGRA;
    jpeg_start_decompress(&info);
    QImage image(static_cast<int>(info.output_width), static_cast<int>(info.output_height), QImage::Format_RGB32);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = image.scanLine(static_cast<int>(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    return image;
}

QImage DecodeJpeg(const QByteArray& bytes)
{
    jpeg_decompress_struct info{};
    JpegErrors errors;
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = ExitOnJpegError;
    jpeg_create_decompress(&info);
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        return {};
    }
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.constData()),
                 static_cast<unsigned long>(bytes.size()));
    QImage image = DecodeLines(info);
    jpeg_destroy_decompress(&info);
    return image;
}

QImage LoadPicture(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read the picture " + path.toStdString() + ": " +
                                 file.errorString().toStdString());
    QImage image = DecodeJpeg(file.readAll());
    if (image.isNull()) throw std::runtime_error(path.toStdString() + " is not a JPEG picture libjpeg can decode");
    return image;
}

// As the program's start-up marks (gui/forms/startupmarks.h) print it.
void MarkPaintedAtIdle()
{
    const char* wanted = std::getenv("QK_STARTUP_MARKS");
    if (!wanted || std::strcmp(wanted, "1") != 0) return;
    auto* dispatcher = QAbstractEventDispatcher::instance();
    QObject::connect(
        dispatcher, &QAbstractEventDispatcher::aboutToBlock, dispatcher,
        [] {
            std::printf("startup-mark main-window-painted\n");
            std::fflush(stdout);
        },
        Qt::SingleShotConnection);
}

class StretchedPicture : public QWidget {
public:
    explicit StretchedPicture(QImage picture) : FPicture(std::move(picture)) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(rect(), FPicture);
        if (!FPainted) MarkPaintedAtIdle();
        FPainted = true;
    }

private:
    QImage FPicture;
    bool FPainted = false;
};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s PICTURE.jpg\n", argv[0]);
        return 2;
    }
    QApplication application(argc, argv);
    try {
        QMainWindow window;
        window.menuBar()
            ->addMenu(QStringLiteral("&File"))
            ->addAction(QStringLiteral("E&xit"), &application, &QApplication::quit);
        window.menuBar()->addMenu(QStringLiteral("&Help"));
        window.setCentralWidget(new StretchedPicture(LoadPicture(QString::fromLocal8Bit(argv[1]))));
        window.showMaximized();
        return QApplication::exec();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "startupfloor: %s\n", error.what());
        return 1;
    }
}
