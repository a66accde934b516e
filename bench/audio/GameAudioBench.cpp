// Cost of making the game's music and sounds from their scores. They are built once, on first use,
// at start-up; all of them together should stay well under a few hundred milliseconds.
#include "content/audio/SongRenderer.h"
#include "content/audio/Songs.h"
#include "engine/audio/AudioClip.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace bw {
namespace {

std::vector<audio::Song> Everything() {
    std::vector<audio::Song> songs = audio::Songs::Battle();
    songs.push_back(audio::Songs::Menu());
    songs.push_back(audio::Songs::Phone());
    songs.push_back(audio::Songs::Victory());
    songs.push_back(audio::Songs::Defeat());
    songs.push_back(audio::Songs::KillShot());
    return songs;
}

// One piece at a time, so a slow score stands out.
void BM_RenderSong(benchmark::State& state) {
    const std::vector<audio::Song> songs = Everything();
    const audio::Song& song = songs[static_cast<size_t>(state.range(0))];
    state.SetLabel(song.name);
    for (auto _ : state) {
        auto clip = audio::SongRenderer::Render(song);
        benchmark::DoNotOptimize(clip);
    }
    state.counters["audio_s"] = audio::SongRenderer::Length(song);
}
BENCHMARK(BM_RenderSong)->DenseRange(0, 8)->Unit(benchmark::kMillisecond);

// Everything the game builds at start-up.
void BM_RenderAll(benchmark::State& state) {
    const std::vector<audio::Song> songs = Everything();
    for (auto _ : state) {
        for (const audio::Song& song : songs) {
            auto clip = audio::SongRenderer::Render(song);
            benchmark::DoNotOptimize(clip);
        }
    }
}
BENCHMARK(BM_RenderAll)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bw
