/*
 * Feeds interleaved floats to the Vorbis encoder in small chunks and gathers the finished Ogg
 * pages in a string. Samples become blocks, blocks become packets and packets become pages, and
 * each inner loop drains its stage before more samples go in. The three header packets must come
 * before any audio.
 */
#include "platform/audio/OggVorbisWriter.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstring>

namespace Audio {

namespace {

void AppendPage(std::string& aOut, const ogg_page& aPage)
{
    aOut.append(reinterpret_cast<const char*>(aPage.header), static_cast<size_t>(aPage.header_len));
    aOut.append(reinterpret_cast<const char*>(aPage.body), static_cast<size_t>(aPage.body_len));
}

} // namespace

std::string OggVorbisWriter::Encode(const std::vector<float>& aSamples, int aChannels, int aRate, float aQuality,
                                    std::string& aError)
{
    if (aChannels <= 0 || aRate <= 0) {
        aError = "no channels or rate";
        return {};
    }
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, aChannels, aRate, aQuality) != 0) {
        vorbis_info_clear(&info);
        aError = "the Vorbis encoder refuses these settings";
        return {};
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);

    std::string out;
    ogg_packet header;
    ogg_packet headerComment;
    ogg_packet headerCode;
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    ogg_page page;
    // Flush, unlike pageout, does not wait for a full page: Vorbis audio has to begin on a fresh
    // page after the headers.
    while (ogg_stream_flush(&stream, &page) != 0) {
        AppendPage(out, page);
    }

    // An incomplete last frame is dropped: 7 samples in stereo give 3 frames.
    const long frames = static_cast<long>(aSamples.size() / static_cast<size_t>(aChannels));
    constexpr long kChunk = 1024;
    long done = 0;
    bool ended = false;
    while (!ended) {
        // For 2500 frames this runs 1024, 1024, 452 and then 0, which marks the end. Empty input
        // starts at 0.
        const long now = std::min(kChunk, frames - done);
        if (now > 0) {
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(now));
            for (long i = 0; i < now; ++i) {
                for (int c = 0; c < aChannels; ++c) {
                    // The encoder takes one array per channel, so each frame is split up here.
                    buffer[c][i] = aSamples[static_cast<size_t>((done + i) * aChannels + c)];
                }
            }
            vorbis_analysis_wrote(&dsp, static_cast<int>(now));
            done += now;
        } else {
            vorbis_analysis_wrote(&dsp, 0); // end of stream
        }
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) {
                    AppendPage(out, page);
                    if (ogg_page_eos(&page)) {
                        ended = true;
                    }
                }
            }
        }
        // After the zero-length write no more samples may follow, so the loop must end here even
        // if no page carried the end mark.
        if (now <= 0 && !ended) {
            while (ogg_stream_flush(&stream, &page) != 0) {
                AppendPage(out, page);
            }
            ended = true;
        }
    }
    // Block and dsp state go before info, which they refer to.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

} // namespace Audio
