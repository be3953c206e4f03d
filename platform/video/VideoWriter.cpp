/*
 * Encodes RGBA pictures as VP8 and writes them to a WebM file through libav. Open sets up the
 * muxer, encoder, picture buffer and scaler in one State; AddFrame converts a picture and sends it
 * to the encoder, and Drain moves finished packets into the file. Finish flushes the encoder
 * through the same Drain and then writes the trailer. The calls must come in that order, with no
 * pictures after Finish.
 */
#include "platform/video/VideoWriter.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

namespace Video {

// Owns the libav objects of one clip. Pointers start as null and the free functions accept null,
// so an Open that fails halfway cleans up through the destructor.
struct VideoWriter::State {
    AVFormatContext* Format = nullptr;
    AVCodecContext* Codec = nullptr;
    AVStream* Stream = nullptr;
    SwsContext* Scaler = nullptr;
    AVFrame* Frame = nullptr;
    AVPacket* Packet = nullptr;
    int Width = 0;
    int Height = 0;
    std::int64_t Next = 0;
    bool HeaderWritten = false;
    bool Finished = false;

    ~State()
    {
        sws_freeContext(Scaler);
        av_frame_free(&Frame);
        av_packet_free(&Packet);
        avcodec_free_context(&Codec);
        if (Format) {
            // Still set when the clip was not finished; Finish closes the file itself and leaves
            // null here. The stream has no free of its own, as it belongs to the format context.
            if (Format->pb)
                avio_closep(&Format->pb);
            avformat_free_context(Format);
        }
    }
};

VideoWriter::VideoWriter() = default;
VideoWriter::~VideoWriter() = default;

// Records the reason and returns false, so callers can return its result directly. A negative
// aCode adds libav's text after a colon; 0 means aWhat stands alone.
bool VideoWriter::Fail(const std::string& aWhat, int aCode)
{
    char reason[AV_ERROR_MAX_STRING_SIZE] = {};
    if (aCode < 0)
        av_strerror(aCode, reason, sizeof(reason));
    _error = aCode < 0 ? aWhat + ": " + reason : aWhat;
    return false;
}

bool VideoWriter::Open(const std::filesystem::path& aFile, int aWidth, int aHeight, int aFramesPerSecond, int aBitRate)
{
    // Replaces an earlier State even when the arguments are then refused.
    _state = std::make_unique<State>();
    if (aWidth <= 0 || aHeight <= 0 || aWidth % 2 || aHeight % 2 || aFramesPerSecond <= 0)
        return Fail("the picture size must be even and the frame rate positive", 0);
    State& state = *_state;
    state.Width = aWidth;
    state.Height = aHeight;
    int code = avformat_alloc_output_context2(&state.Format, nullptr, "webm", aFile.c_str());
    if (code < 0 || !state.Format)
        return Fail("cannot make a WebM file", code);
    const AVCodec* codec = avcodec_find_encoder_by_name("libvpx");
    if (!codec)
        return Fail("this libav has no VP8 encoder (libvpx)", 0);
    state.Stream = avformat_new_stream(state.Format, nullptr);
    state.Codec = avcodec_alloc_context3(codec);
    if (!state.Stream || !state.Codec)
        return Fail("out of memory", 0);
    state.Codec->width = aWidth;
    state.Codec->height = aHeight;
    // One tick is one picture, so AddFrame can use the plain picture number as its timestamp.
    state.Codec->time_base = AVRational{1, aFramesPerSecond};
    state.Codec->framerate = AVRational{aFramesPerSecond, 1};
    state.Codec->pix_fmt = AV_PIX_FMT_YUV420P;
    state.Codec->bit_rate = aBitRate;
    // At most one second of pictures between key frames.
    state.Codec->gop_size = aFramesPerSecond;
    // Such containers want the codec's setup data in the file header, so the flag has to be set
    // before the encoder is opened.
    if (state.Format->oformat->flags & AVFMT_GLOBALHEADER)
        state.Codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    av_opt_set(state.Codec->priv_data, "deadline", "good", 0);
    av_opt_set_int(state.Codec->priv_data, "cpu-used", 4, 0);
    if ((code = avcodec_open2(state.Codec, codec, nullptr)) < 0)
        return Fail("cannot open the VP8 encoder", code);
    if ((code = avcodec_parameters_from_context(state.Stream->codecpar, state.Codec)) < 0)
        return Fail("cannot describe the stream", code);
    // Only a request: writing the header may change the stream's time base, which is why Drain
    // rescales each packet.
    state.Stream->time_base = state.Codec->time_base;
    if ((code = avio_open(&state.Format->pb, aFile.c_str(), AVIO_FLAG_WRITE)) < 0)
        return Fail("cannot write " + aFile.string(), code);
    if ((code = avformat_write_header(state.Format, nullptr)) < 0)
        return Fail("cannot write the WebM header", code);
    state.HeaderWritten = true;
    state.Frame = av_frame_alloc();
    state.Packet = av_packet_alloc();
    if (!state.Frame || !state.Packet)
        return Fail("out of memory", 0);
    state.Frame->format = AV_PIX_FMT_YUV420P;
    state.Frame->width = aWidth;
    state.Frame->height = aHeight;
    if ((code = av_frame_get_buffer(state.Frame, 0)) < 0)
        return Fail("out of memory", code);
    state.Scaler = sws_getContext(aWidth, aHeight, AV_PIX_FMT_RGBA, aWidth, aHeight, AV_PIX_FMT_YUV420P, SWS_BILINEAR,
                                  nullptr, nullptr, nullptr);
    if (!state.Scaler)
        return Fail("cannot convert pictures", 0);
    return true;
}

// Writes out the packets the encoder has ready. Running dry is success: EAGAIN means it wants more
// pictures first, EOF that the flush begun by Finish is complete.
bool VideoWriter::Drain()
{
    State& state = *_state;
    while (true) {
        const int code = avcodec_receive_packet(state.Codec, state.Packet);
        if (code == AVERROR(EAGAIN) || code == AVERROR_EOF)
            return true;
        if (code < 0)
            return Fail("cannot encode", code);
        // At 30 pictures a second, packet 3 stands at 3/30 s; in a stream that counts milliseconds
        // it becomes 100.
        av_packet_rescale_ts(state.Packet, state.Codec->time_base, state.Stream->time_base);
        state.Packet->stream_index = state.Stream->index;
        // Takes over the packet's data and leaves the packet blank, ready for the next round.
        const int written = av_interleaved_write_frame(state.Format, state.Packet);
        if (written < 0)
            return Fail("cannot write a picture", written);
    }
}

bool VideoWriter::AddFrame(const std::vector<Render::Color32>& aPixels)
{
    if (!_state || !_state->HeaderWritten || _state->Finished)
        return Fail("the clip is not open", 0);
    State& state = *_state;
    if (aPixels.size() != static_cast<std::size_t>(state.Width) * static_cast<std::size_t>(state.Height))
        return Fail("the picture does not match the clip's size", 0);
    // The encoder may still hold the buffer of the previous picture; this gives the frame a fresh
    // one in that case, so writing here cannot alter it.
    int code = av_frame_make_writable(state.Frame);
    if (code < 0)
        return Fail("out of memory", code);
    // Bottom-up rows in, top-down pictures out.
    const std::uint8_t* rows[4] = {reinterpret_cast<const std::uint8_t*>(aPixels.data()) +
                                       static_cast<std::size_t>(state.Height - 1) * state.Width * 4,
                                   nullptr, nullptr, nullptr};
    // The negative stride walks from the last row in memory back to the first. For a 4x2 picture,
    // reading starts at byte 16 and steps by -16 to byte 0, which flips it without a copy.
    const int strides[4] = {-state.Width * 4, 0, 0, 0};
    sws_scale(state.Scaler, rows, strides, 0, state.Height, state.Frame->data, state.Frame->linesize);
    state.Frame->pts = state.Next++;
    if ((code = avcodec_send_frame(state.Codec, state.Frame)) < 0)
        return Fail("cannot encode", code);
    return Drain();
}

bool VideoWriter::Finish()
{
    if (!_state || !_state->HeaderWritten || _state->Finished)
        return Fail("the clip is not open", 0);
    State& state = *_state;
    // Set before any step can fail, so a second Finish or a late AddFrame is refused in any case.
    state.Finished = true;
    // A null frame tells the encoder to give out the packets it holds back.
    const int code = avcodec_send_frame(state.Codec, nullptr);
    if (code < 0)
        return Fail("cannot finish encoding", code);
    if (!Drain())
        return false;
    const int trailer = av_write_trailer(state.Format);
    if (trailer < 0)
        return Fail("cannot finish the WebM file", trailer);
    avio_closep(&state.Format->pb);
    return true;
}

} // namespace Video
