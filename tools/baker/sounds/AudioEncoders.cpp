/*
 * Compresses mono float samples into a complete Ogg Vorbis or MP3 file held in a string. Both
 * encoders feed the samples in chunks, append whatever bytes are ready, then flush what the codec
 * still holds back. The order of the library calls matters: headers come before audio, the end is
 * signalled before the last flush, and the MP3's first frame is filled in at the very end.
 */
#include "tools/baker/sounds/AudioEncoders.h"

#include <cstring>
#include <lame/lame.h>
#include <stdexcept>
#include <vorbis/vorbisenc.h>

namespace baker::sound {

namespace {

const int OGG_SERIAL = 0x7a561e; // fixed, so every bake writes the same stream
const float VORBIS_QUALITY = 0.4f;
const int MP3_KILOBITS = 96;
const int CHUNK = 4096;

// A page's header and body are separate pieces of memory owned by the stream, so they are copied
// out before the next call on it.
void appendPage(std::string& out, const ogg_page& page) {
    out.append(reinterpret_cast<const char*>(page.header), static_cast<std::size_t>(page.header_len));
    out.append(reinterpret_cast<const char*>(page.body), static_cast<std::size_t>(page.body_len));
}

} // namespace

std::string encodeOggVorbis(const Sound& sound) {
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, 1, SAMPLE_RATE, VORBIS_QUALITY) != 0) {
        vorbis_info_clear(&info);
        throw std::runtime_error("the Vorbis encoder refuses mono at 44100 Hz");
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, OGG_SERIAL);

    std::string out;
    ogg_packet header;
    ogg_packet commentHeader;
    ogg_packet codeHeader;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
    // Vorbis requires exactly this order: identification, comment, then codebooks.
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentHeader);
    ogg_stream_packetin(&stream, &codeHeader);
    ogg_page page;
    // Flushing forces the headers out even though their last page is not full, so the audio starts
    // on a fresh page as the format demands.
    while (ogg_stream_flush(&stream, &page) != 0) {
        appendPage(out, page);
    }

    // Moves everything the encoder has ready one stage on: blocks become packets, packets become
    // pages, pages go to the output. A page that is not yet full stays in the stream for a later
    // call or the final flush.
    auto drain = [&] {
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            // No packet is taken here, because the bitrate stage below hands them out.
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) {
                    appendPage(out, page);
                }
            }
        }
    };
    // The last chunk may be short: 10000 samples go in as 4096, 4096 and 1808.
    for (std::size_t at = 0; at < sound.samples.size(); at += CHUNK) {
        const std::size_t count = std::min<std::size_t>(CHUNK, sound.samples.size() - at);
        float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
        std::memcpy(buffer[0], sound.samples.data() + at, count * sizeof(float));
        vorbis_analysis_wrote(&dsp, static_cast<int>(count));
        drain();
    }
    vorbis_analysis_wrote(&dsp, 0); // end of stream
    // The encoder releases its last blocks only once the end is marked, so it is drained again.
    drain();
    while (ogg_stream_flush(&stream, &page) != 0) {
        appendPage(out, page);
    }

    // The block goes before the dsp state it was made from, and the info goes last because the dsp
    // state refers to it.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

std::string encodeMp3(const Sound& sound) {
    lame_t lame = lame_init();
    if (lame == nullptr) {
        throw std::runtime_error("cannot start the MP3 encoder");
    }
    lame_set_num_channels(lame, 1);
    lame_set_in_samplerate(lame, SAMPLE_RATE);
    // Set explicitly, since LAME may otherwise choose a lower output rate for a low bitrate.
    lame_set_out_samplerate(lame, SAMPLE_RATE);
    lame_set_mode(lame, MONO);
    lame_set_brate(lame, MP3_KILOBITS);
    lame_set_quality(lame, 5);
    lame_set_write_id3tag_automatic(lame, 0);
    // The first frame is kept for the Info tag: it tells the decoder how many samples of encoder delay
    // and padding to cut, so a loop starts and ends on its own samples.
    lame_set_bWriteVbrTag(lame, 1);
    if (lame_init_params(lame) < 0) {
        lame_close(lame);
        throw std::runtime_error("the MP3 encoder refuses its settings");
    }

    std::string out;
    // The worst case the encoder documents: 1.25 times the samples plus 7200 bytes.
    std::vector<unsigned char> buffer(CHUNK * 5 / 4 + 7200);
    for (std::size_t at = 0; at < sound.samples.size(); at += CHUNK) {
        const int count = static_cast<int>(std::min<std::size_t>(CHUNK, sound.samples.size() - at));
        const int written = lame_encode_buffer_ieee_float(lame, sound.samples.data() + at, nullptr, count,
                                                          buffer.data(), static_cast<int>(buffer.size()));
        // Zero is a normal result: LAME holds samples back until it has a whole frame.
        if (written < 0) {
            lame_close(lame);
            throw std::runtime_error("the MP3 encoder failed with code " + std::to_string(written));
        }
        out.append(reinterpret_cast<const char*>(buffer.data()), static_cast<std::size_t>(written));
    }
    const int flushed = lame_encode_flush(lame, buffer.data(), static_cast<int>(buffer.size()));
    if (flushed > 0) {
        out.append(reinterpret_cast<const char*>(buffer.data()), static_cast<std::size_t>(flushed));
    }
    // Asked for after the flush, when the totals are known, and before the close, which frees the
    // encoder.
    const std::size_t tag = lame_get_lametag_frame(lame, buffer.data(), buffer.size());
    lame_close(lame);
    if (tag == 0 || tag > out.size()) {
        throw std::runtime_error("the MP3 encoder wrote no Info tag");
    }
    // The output already begins with a placeholder frame of this size, so the tag overwrites it
    // and the length stays the same.
    out.replace(0, tag, reinterpret_cast<const char*>(buffer.data()), tag);
    return out;
}

} // namespace baker::sound
