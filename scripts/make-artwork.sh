#!/usr/bin/env bash
# scripts/make-artwork.sh: renders the hand-written SVG sources in res/ to the
# PNG images and the Windows icon that res/res.qrc compiles into the program, and
# the application icon in the sizes of the desktop icon theme that the package installs.
# The outputs are checked in; run this only after editing an SVG.
# Needs g++, pkg-config and the Qt 5 Gui and Svg development files.
set -euo pipefail
cd "$(dirname "$0")/.."

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat > "$work/render.cpp" <<'CPP'
// render <svg> <png> <size>            one square PNG
// render-ico <svg> <ico> <size>...     one icon file with every size
#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QtEndian>
#include <cstdio>

static bool Render(const QString& Svg, int Size, QImage& Image)
{
    QSvgRenderer Renderer(Svg);
    if (!Renderer.isValid())
    {
        std::fprintf(stderr, "render: cannot read %s\n", qPrintable(Svg));
        return false;
    }
    Image = QImage(Size, Size, QImage::Format_ARGB32);
    Image.fill(Qt::transparent);
    QPainter Painter(&Image);
    Painter.setRenderHint(QPainter::Antialiasing);
    Painter.setRenderHint(QPainter::SmoothPixmapTransform);
    Renderer.render(&Painter, QRectF(0, 0, Size, Size));
    return true;
}

template <typename T> static void Put(QByteArray& Out, T Value)
{
    Value = qToLittleEndian(Value);
    Out.append(reinterpret_cast<const char*>(&Value), sizeof(Value));
}

// Classic 32-bit DIB entry (BGRA rows bottom-up, then the 1-bit AND mask), which
// every ICO reader understands; 256 pixels go in as PNG, as Windows expects.
static QByteArray IcoEntry(const QImage& Image)
{
    QByteArray Out;
    const int n = Image.width();
    if (n >= 256)
    {
        QBuffer Buffer(&Out);
        Buffer.open(QIODevice::WriteOnly);
        Image.save(&Buffer, "PNG");
        return Out;
    }
    Put<quint32>(Out, 40);
    Put<qint32>(Out, n);
    Put<qint32>(Out, 2 * n);
    Put<quint16>(Out, 1);
    Put<quint16>(Out, 32);
    Put<quint32>(Out, 0);
    Put<quint32>(Out, 0);
    Put<qint32>(Out, 0);
    Put<qint32>(Out, 0);
    Put<quint32>(Out, 0);
    Put<quint32>(Out, 0);
    for (int y = n - 1; y >= 0; --y)
    {
        for (int x = 0; x < n; ++x)
        {
            const QRgb p = Image.pixel(x, y);  // ARGB32, not premultiplied
            Out.append(char(qBlue(p)));
            Out.append(char(qGreen(p)));
            Out.append(char(qRed(p)));
            Out.append(char(qAlpha(p)));
        }
    }
    const int nMaskRow = ((n + 31) / 32) * 4;
    for (int y = n - 1; y >= 0; --y)
    {
        QByteArray Row(nMaskRow, '\0');
        for (int x = 0; x < n; ++x)
        {
            if (qAlpha(Image.pixel(x, y)) == 0)
            {
                Row[x / 8] = char(Row[x / 8] | (0x80 >> (x % 8)));
            }
        }
        Out.append(Row);
    }
    return Out;
}

int main(int argc, char** argv)
{
    QGuiApplication App(argc, argv);
    const QStringList Args = App.arguments();
    if (Args.size() == 4 && Args[0].endsWith("render"))
    {
        QImage Image;
        if (!Render(Args[1], Args[3].toInt(), Image) || !Image.save(Args[2], "PNG"))
        {
            std::fprintf(stderr, "render: cannot write %s\n", qPrintable(Args[2]));
            return 1;
        }
        return 0;
    }
    if (Args.size() >= 4 && Args[0].endsWith("render-ico"))
    {
        QList<QByteArray> Entries;
        QList<int> Sizes;
        for (int i = 3; i < Args.size(); ++i)
        {
            QImage Image;
            if (!Render(Args[1], Args[i].toInt(), Image))
            {
                return 1;
            }
            Sizes.append(Image.width());
            Entries.append(IcoEntry(Image));
        }
        QByteArray Out;
        Put<quint16>(Out, 0);
        Put<quint16>(Out, 1);
        Put<quint16>(Out, quint16(Entries.size()));
        quint32 nOffset = 6 + 16 * Entries.size();
        for (int i = 0; i < Entries.size(); ++i)
        {
            Out.append(char(Sizes[i] >= 256 ? 0 : Sizes[i]));
            Out.append(char(Sizes[i] >= 256 ? 0 : Sizes[i]));
            Out.append(char(0));
            Out.append(char(0));
            Put<quint16>(Out, 1);
            Put<quint16>(Out, 32);
            Put<quint32>(Out, quint32(Entries[i].size()));
            Put<quint32>(Out, nOffset);
            nOffset += Entries[i].size();
        }
        for (const QByteArray& Entry : Entries)
        {
            Out.append(Entry);
        }
        QFile File(Args[2]);
        if (!File.open(QIODevice::WriteOnly) || File.write(Out) != Out.size())
        {
            std::fprintf(stderr, "render-ico: cannot write %s\n", qPrintable(Args[2]));
            return 1;
        }
        return 0;
    }
    std::fprintf(stderr, "usage: render <svg> <png> <size> | render-ico <svg> <ico> <size>...\n");
    return 2;
}
CPP

# shellcheck disable=SC2046
g++ -std=c++17 -fPIC -O1 -o "$work/render" "$work/render.cpp" $(pkg-config --cflags --libs Qt5Svg Qt5Gui)
ln -s render "$work/render-ico"
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work"
chmod 700 "$work"

# Tab images: 50 x 50 as shown, plus @2x for high-density screens.
for name in arm-up settings clock calendar; do
  "$work/render" "res/$name.svg" "res/$name.png" 50
  "$work/render" "res/$name.svg" "res/$name@2x.png" 100
done
"$work/render-ico" res/ApplicationIcon.svg res/ApplicationIcon.ico 16 24 32 48 64 256
# Desktop icon theme (packaging/CMakeLists.txt installs these and the SVG itself).
for size in 16 24 32 48 64 128 256; do
  "$work/render" res/ApplicationIcon.svg "packaging/icons/limiterconfig-$size.png" "$size"
done
echo "artwork written to res/ and packaging/icons/"
