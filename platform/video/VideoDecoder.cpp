/*
 * Decodes the video stream of a local file with FFmpeg into RGBA pictures, one for each successful
 * call of Next. Open must succeed first: it sets up the demuxer, the codec and the reusable packet
 * and frame, all held in State. Next moves packets from the file to the codec until a picture
 * comes out, then converts it. The end of the clip and a failure both give an empty result and set
 * Ended, which holds until Rewind or another Open; a failure also records its text.
 */
#include "platform/video/VideoDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

namespace Video {

// Owns the FFmpeg objects of one open clip. The pointers start null and the free functions accept
// null, so a State that Open left half built can still be destroyed.
struct VideoDecoder::State {
    AVFormatContext* Format = nullptr;
    AVCodecContext* Codec = nullptr;
    SwsContext* Scaler = nullptr;
    AVPacket* Packet = nullptr;
    AVFrame* Frame = nullptr;
    int Stream = -1;
    double TimeBase = 0.0;
    double StartTime = 0.0;
    bool Draining = false;
    bool Ended = false;

    ~State()
    {
        sws_freeContext(Scaler);
        av_frame_free(&Frame);
        av_packet_free(&Packet);
        avcodec_free_context(&Codec);
        avformat_close_input(&Format);
    }
};

VideoDecoder::VideoDecoder() = default;
VideoDecoder::~VideoDecoder() = default;

// Records the message, with FFmpeg's reason appended for a negative code, and returns false so
// that callers can fail in one statement.
bool VideoDecoder::Fail(const std::string& aWhat, int aCode)
{
    char reason[AV_ERROR_MAX_STRING_SIZE] = {};
    if (aCode < 0)
        av_strerror(aCode, reason, sizeof(reason));
    _error = aCode < 0 ? aWhat + ": " + reason : aWhat;
    return false;
}

bool VideoDecoder::Open(const std::filesystem::path& aFile)
{
    // Replacing the state frees whatever an earlier Open held.
    _state = std::make_unique<State>();
    _error.clear();
    // Local files only: a clip name never makes the player open a connection.
    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    int code = avformat_open_input(&_state->Format, aFile.c_str(), nullptr, &options);
    av_dict_free(&options);
    if (code < 0)
        return Fail("cannot open " + aFile.string(), code);
    if ((code = avformat_find_stream_info(_state->Format, nullptr)) < 0)
        return Fail("no stream information in " + aFile.string(), code);
    const AVCodec* codec = nullptr;
    // Gives the stream's index, or a negative code when there is none; the matching decoder comes
    // back through codec.
    _state->Stream = av_find_best_stream(_state->Format, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    if (_state->Stream < 0 || !codec)
        return Fail("no video stream in " + aFile.string(), _state->Stream);
    const AVStream* stream = _state->Format->streams[_state->Stream];
    _state->Codec = avcodec_alloc_context3(codec);
    if (!_state->Codec || avcodec_parameters_to_context(_state->Codec, stream->codecpar) < 0)
        return Fail("cannot set up the decoder", -1);
    if ((code = avcodec_open2(_state->Codec, codec, nullptr)) < 0)
        return Fail("cannot open the decoder", code);
    _width = _state->Codec->width;
    _height = _state->Codec->height;
    // Each side must be 1 to 8192. At the upper limit a picture takes 8192 * 8192 * 4 = 268435456
    // bytes, and the row stride in Next stays well within an int.
    if (_width <= 0 || _height <= 0 || _width > 8192 || _height > 8192)
        return Fail("unsupported picture size", -1);
    _state->TimeBase = av_q2d(stream->time_base);
    // Kept in seconds so Next can make times count from the start of the stream; a stream without
    // a start time counts as starting at 0.
    _state->StartTime = stream->start_time != AV_NOPTS_VALUE ? stream->start_time * _state->TimeBase : 0.0;
    // The container's duration counts in AV_TIME_BASE units, so 2500000 becomes 2.5 seconds. The
    // stream's own duration, the fallback, counts in its time base instead.
    if (_state->Format->duration > 0)
        _duration = static_cast<double>(_state->Format->duration) / AV_TIME_BASE;
    else if (stream->duration > 0)
        _duration = stream->duration * _state->TimeBase;
    _state->Packet = av_packet_alloc();
    _state->Frame = av_frame_alloc();
    if (!_state->Packet || !_state->Frame)
        return Fail("out of memory", -1);
    return true;
}

std::optional<VideoFrame> VideoDecoder::Next()
{
    State* state = _state.get();
    if (!state || !state->Codec || state->Ended)
        return std::nullopt;
    // Asks the codec for a picture before feeding it, because one packet may yield no picture or
    // several. EAGAIN means that it needs more input.
    while (true) {
        const int received = avcodec_receive_frame(state->Codec, state->Frame);
        if (received == 0)
            break;
        if (received == AVERROR_EOF) {
            state->Ended = true;
            return std::nullopt;
        }
        if (received != AVERROR(EAGAIN)) {
            Fail("cannot decode a picture", received);
            state->Ended = true;
            return std::nullopt;
        }
        if (state->Draining) {
            state->Ended = true;
            return std::nullopt;
        }
        const int read = av_read_frame(state->Format, state->Packet);
        if (read == AVERROR_EOF) {
            state->Draining = true;
            // A null packet tells the codec that no input follows. It then hands out the pictures
            // it still holds, and the loop goes on until it reports the end.
            avcodec_send_packet(state->Codec, nullptr);
            continue;
        }
        if (read < 0) {
            Fail("cannot read the clip", read);
            state->Ended = true;
            return std::nullopt;
        }
        if (state->Packet->stream_index == state->Stream) {
            const int sent = avcodec_send_packet(state->Codec, state->Packet);
            if (sent < 0 && sent != AVERROR(EAGAIN)) {
                av_packet_unref(state->Packet);
                Fail("cannot decode the clip", sent);
                state->Ended = true;
                return std::nullopt;
            }
        }
        // Packets of other streams, such as sound, are dropped here too. Each packet read holds a
        // reference that must be released before the next read.
        av_packet_unref(state->Packet);
    }

    AVFrame* frame = state->Frame;
    // The scaler and the output buffer both use the size found by Open, so a picture of another
    // size ends decoding.
    if (frame->width != _width || frame->height != _height) {
        av_frame_unref(frame);
        Fail("the picture size changed within the clip", -1);
        state->Ended = true;
        return std::nullopt;
    }
    // The scaler is reused while its parameters stay the same and rebuilt when the frame's pixel
    // format changes.
    state->Scaler = sws_getCachedContext(state->Scaler, _width, _height, static_cast<AVPixelFormat>(frame->format),
                                         _width, _height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!state->Scaler) {
        av_frame_unref(frame);
        Fail("cannot convert the picture", -1);
        state->Ended = true;
        return std::nullopt;
    }
    VideoFrame out;
    const std::int64_t stamp = frame->best_effort_timestamp;
    // With a time base of 1/1000 and a start time of 0.5 seconds, a stamp of 1500 gives 1.5 - 0.5
    // = 1.0. A picture without a stamp gets 0.
    out.Time = stamp != AV_NOPTS_VALUE ? stamp * state->TimeBase - state->StartTime : 0.0;
    out.Pixels.resize(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height));
    static_assert(sizeof(Render::Color32) == 4);
    // Bottom-up: start at the last row and step backwards.
    std::uint8_t* rows[4] = {reinterpret_cast<std::uint8_t*>(out.Pixels.data()) +
                                 static_cast<std::size_t>(_height - 1) * static_cast<std::size_t>(_width) * 4,
                             nullptr, nullptr, nullptr};
    // The negative stride makes each row land before the previous one. For a 4 by 3 picture, the
    // rows start at bytes 32, 16 and 0.
    const int strides[4] = {-_width * 4, 0, 0, 0};
    sws_scale(state->Scaler, frame->data, frame->linesize, 0, _height, rows, strides);
    // The pixels are already in out's own buffer, so the codec's picture can be released.
    av_frame_unref(frame);
    return out;
}

bool VideoDecoder::Rewind()
{
    State* state = _state.get();
    if (!state || !state->Codec)
        return false;
    // Seeks in the video stream first; if that fails, seeks the whole file to a point no later
    // than 0.
    if (av_seek_frame(state->Format, state->Stream, 0, AVSEEK_FLAG_BACKWARD) < 0 &&
        avformat_seek_file(state->Format, -1, INT64_MIN, 0, 0, 0) < 0)
        return Fail("cannot go back to the start", -1);
    // Drops pictures buffered from the old position and takes the codec out of its drained state;
    // without this it would keep reporting the end after a full play.
    avcodec_flush_buffers(state->Codec);
    state->Draining = false;
    state->Ended = false;
    return true;
}

} // namespace Video
