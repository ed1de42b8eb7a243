// SPDX-FileCopyrightText: 2026 Sorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Timings of the pattern map: a whole paint of all 9261 cells, at the size
// the study window gives it and at a large one, at 100% and 200% scaling,
// with a player's marks on the cells. A repaint after a cursor move paints
// only the cells around the two places.
#include "machine/patternindex.h"
#include "study/patternmap.h"
#include "study/patternmapview.h"

#include "platform/formfont.h"

#include <QApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>

#include <benchmark/benchmark.h>

using namespace sorvex;

namespace {

// A month of study: every third pattern seen, some answered wrong, the
// reels at rest on one of them.
void mark(PatternMap &map)
{
    std::vector<bool> seen(patternCount);
    for (int index = 0; index < patternCount; index += 3)
        seen[static_cast<std::size_t>(index)] = true;
    map.setSeen(seen);
    std::set<int> wrong;
    for (int index = 0; index < patternCount; index += 97)
        wrong.insert(index);
    map.setOftenWrong(wrong);
    map.setReelPattern(StopPattern {4, 3, 6});
    map.setCursor(patternIndex({9, 10, 11}));
}

// Args: width, height, scaling in percent.
void BM_MapPainted(benchmark::State &state)
{
    PatternMap map;
    mark(map);
    PatternMapView view(map);
    view.setFont(formFont(10.5, false));
    const QSize size(int(state.range(0)), int(state.range(1)));
    view.resize(size);
    const qreal ratio = state.range(2) / 100.0;
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    for (auto _ : state)
        view.render(&image);
    state.counters["pitch"] = view.mapGeometry().pitch();
}

// The part of a paint a cursor move asks for: the rings' room around the
// cell left and the cell reached.
void BM_CursorMovePainted(benchmark::State &state)
{
    PatternMap map;
    mark(map);
    PatternMapView view(map);
    view.resize(930, 530);
    const qreal ratio = state.range(0) / 100.0;
    QImage image(view.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    const QRect from = view.mapGeometry().cellRect({9, 10, 11}).adjusted(-6, -6, 6, 6);
    const QRect to = view.mapGeometry().cellRect({9, 10, 12}).adjusted(-6, -6, 6, 6);
    for (auto _ : state)
        view.render(&image, QPoint(), QRegion(from) + QRegion(to));
}

} // namespace

BENCHMARK(BM_MapPainted)
        ->Args({930, 530, 100})
        ->Args({930, 530, 200})
        ->Args({1600, 1000, 100})
        ->Args({1600, 1000, 200})
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
BENCHMARK(BM_CursorMovePainted)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond)->UseRealTime();

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    installFormFontSubstitutes();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
