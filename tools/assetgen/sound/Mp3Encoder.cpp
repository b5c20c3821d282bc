/*
 * Converts float samples to 16-bit PCM and drives one LAME encoder through configure, encode in
 * chunks, flush and tag. The order matters: settings must precede lame_init_params, and the Info
 * tag can be fetched only after the flush. Each call owns its encoder and buffers, so several
 * tracks can be encoded at once.
 */
#include "tools/assetgen/sound/Mp3Encoder.h"

#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace sound {

namespace {

// Lets unique_ptr close the encoder on every early return.
struct LameDeleter {
    void operator()(lame_global_flags* gf) const { lame_close(gf); }
};

}  // namespace

std::string encodeMp3(const Samples& samples, int kbps, std::string& error) {
    std::unique_ptr<lame_global_flags, LameDeleter> gf(lame_init());
    if (!gf) {
        error = "cannot start the MP3 encoder";
        return {};
    }
    lame_set_num_channels(gf.get(), 1);
    lame_set_mode(gf.get(), MONO);
    // Equal input and output rates keep LAME from choosing another rate to suit the bit rate,
    // which would resample the sound.
    lame_set_in_samplerate(gf.get(), kSampleRate);
    lame_set_out_samplerate(gf.get(), kSampleRate);
    lame_set_brate(gf.get(), kbps);
    lame_set_VBR(gf.get(), vbr_off);
    // Quality 7 is the encoder's fast mode: ample for chip sounds and it keeps the pack quick.
    lame_set_quality(gf.get(), 7);
    // Without automatic ID3 output nothing precedes the reserved Info frame, so the replacement at
    // offset 0 below hits the right bytes.
    lame_set_write_id3tag_automatic(gf.get(), 0);
    lame_set_bWriteVbrTag(gf.get(), 1);
    if (lame_init_params(gf.get()) < 0) {
        error = "the MP3 encoder refused its settings";
        return {};
    }

    std::vector<short> pcm(samples.size());
    for (size_t i = 0; i < samples.size(); ++i)
        pcm[i] = static_cast<short>(std::lround(std::clamp(samples[i], -1.0f, 1.0f) * 32767.0f));

    std::string out;
    // LAME's worst case is 1.25 bytes per sample plus 7200. Sizing for the whole track covers any
    // chunk, and the constants leave room for the flush even when there are few samples.
    std::vector<unsigned char> buf(pcm.size() * 5 / 4 + 7200 + 8192);
    const int chunk = 8192;
    // 20000 samples go in as 8192, 8192 and 3616. A call may return 0 bytes while LAME holds
    // samples back for a later frame.
    for (size_t pos = 0; pos < pcm.size(); pos += chunk) {
        int n = static_cast<int>(std::min<size_t>(chunk, pcm.size() - pos));
        int written = lame_encode_buffer(gf.get(), pcm.data() + pos, nullptr, n, buf.data(),
                                         static_cast<int>(buf.size()));
        if (written < 0) {
            error = "the MP3 encoder failed (" + std::to_string(written) + ")";
            return {};
        }
        out.append(reinterpret_cast<const char*>(buf.data()), static_cast<size_t>(written));
    }
    // Pushes out the samples still held inside the encoder; without it the end of the sound would
    // be missing.
    int written = lame_encode_flush(gf.get(), buf.data(), static_cast<int>(buf.size()));
    if (written < 0) {
        error = "the MP3 encoder failed to finish (" + std::to_string(written) + ")";
        return {};
    }
    out.append(reinterpret_cast<const char*>(buf.data()), static_cast<size_t>(written));

    // The first frame was reserved for the Info tag; fill it in now that the lengths are known.
    unsigned char tag[2880];
    size_t tagSize = lame_get_lametag_frame(gf.get(), tag, sizeof tag);
    // The tag replaces exactly as many bytes as it has, so the audio frames after it do not move.
    // A size of 0 means there is no tag to write.
    if (tagSize > 0 && tagSize <= out.size())
        out.replace(0, tagSize, reinterpret_cast<const char*>(tag), tagSize);
    return out;
}

}  // namespace sound
