/*
 * Turns a clip into float samples with a known rate and channel count, and shares the result among
 * its users. Get looks in a cache first; on a miss it decodes Ogg data into memory of its own, or
 * points straight at the samples a WAV clip already holds. The cache has only weak references, so
 * samples live as long as someone outside it uses them. The memory stream functions let vorbisfile
 * read the encoded bytes without a file.
 */
#include "platform/audio/DecodedClip.h"

#include "platform/content/AudioClip.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>
#include <map>

namespace Audio {

namespace {

// Both references are weak, so the cache keeps neither clip nor samples alive.
struct CacheEntry {
    std::weak_ptr<Engine::AudioClip> Clip;
    std::weak_ptr<const DecodedClip> Decoded;
};

std::map<const Engine::AudioClip*, CacheEntry>& Cache()
{
    static std::map<const Engine::AudioClip*, CacheEntry> cache;
    return cache;
}

// Borrows the bytes, which must outlive the stream.
struct MemoryStream {
    const std::string* Bytes;
    size_t Offset = 0;
};

size_t ReadMemory(void* aBuffer, size_t aSize, size_t aCount, void* aStream)
{
    auto* stream = static_cast<MemoryStream*>(aStream);
    const size_t wanted = aSize * aCount;
    // Cannot wrap around, because reading and seeking both keep the offset within the size.
    const size_t left = stream->Bytes->size() - stream->Offset;
    const size_t taken = std::min(wanted, left);
    std::memcpy(aBuffer, stream->Bytes->data() + stream->Offset, taken);
    stream->Offset += taken;
    // Counts whole items as fread does, so 300 bytes left with item size 1 return 300, and 0 marks
    // the end.
    return aSize ? taken / aSize : 0;
}

int SeekMemory(void* aStream, ogg_int64_t aOffset, int aWhence)
{
    auto* stream = static_cast<MemoryStream*>(aStream);
    long long base = 0;
    if (aWhence == SEEK_CUR) {
        base = static_cast<long long>(stream->Offset);
    } else if (aWhence == SEEK_END) {
        base = static_cast<long long>(stream->Bytes->size());
    }
    // For SEEK_SET the base stays 0. The end itself is a valid target; anything outside fails and
    // leaves the offset as it was.
    const long long target = base + aOffset;
    if (target < 0 || target > static_cast<long long>(stream->Bytes->size())) {
        return -1;
    }
    stream->Offset = static_cast<size_t>(target);
    return 0;
}

long TellMemory(void* aStream)
{
    return static_cast<long>(static_cast<MemoryStream*>(aStream)->Offset);
}

} // namespace

std::shared_ptr<const DecodedClip> DecodedClip::DecodeOgg(const std::string& aBytes, std::string& aError)
{
    MemoryStream stream{&aBytes};
    // There is no close callback, because the stream is a local that owns nothing.
    ov_callbacks callbacks{&ReadMemory, &SeekMemory, nullptr, &TellMemory};
    OggVorbis_File file;
    if (ov_open_callbacks(&stream, &file, nullptr, 0, callbacks) != 0) {
        aError = "not an Ogg Vorbis stream";
        return nullptr;
    }
    const vorbis_info* info = ov_info(&file, -1);
    // From here on the file is open, so each way out has to call ov_clear.
    if (!info || info->channels <= 0 || info->channels > MAX_CHANNELS || info->rate <= 0 || info->rate > MAX_RATE) {
        ov_clear(&file);
        aError = "Ogg Vorbis stream with an unsupported channel count or rate";
        return nullptr;
    }
    auto decoded = std::shared_ptr<DecodedClip>(new DecodedClip());
    decoded->_channels = info->channels;
    decoded->_rate = static_cast<int>(info->rate);
    // Caps the decoded length, and with it the memory a long stream can take.
    const long long maxFrames = static_cast<long long>(MAX_SECONDS * static_cast<double>(info->rate));
    long long frames = 0;
    int section = 0;
    while (frames < maxFrames) {
        float** pcm = nullptr;
        // The last request is cut down to what the cap leaves, so the frame count cannot pass it.
        const int wanted = static_cast<int>(std::min<long long>(4096, maxFrames - frames));
        const long got = ov_read_float(&file, &pcm, wanted, &section);
        // OV_HOLE is negative, so it must be tested before the check that ends the loop.
        if (got == OV_HOLE) {
            continue; // a gap in the stream: go on with what follows
        }
        // Zero is the end of the stream and a negative value an error; either way the frames
        // decoded so far are kept, which may be none.
        if (got <= 0) {
            break;
        }
        // A chained stream may change its layout; keep the first one.
        const vorbis_info* now = ov_info(&file, section);
        if (!now || now->channels != decoded->_channels) {
            break;
        }
        // Vorbis returns one array per channel, while the mix reads interleaved frames: left 0,
        // right 0, left 1, right 1. Decoded values can overshoot the range, hence the clamp.
        for (long i = 0; i < got; ++i) {
            for (int c = 0; c < decoded->_channels; ++c) {
                decoded->_owned.push_back(std::clamp(pcm[c][i], -1.0f, 1.0f));
            }
        }
        frames += got;
    }
    ov_clear(&file);
    decoded->_frames = frames;
    // Taken only after the last push_back, since growing the vector moves its data.
    decoded->_data = decoded->_owned.data();
    return decoded;
}

std::shared_ptr<const DecodedClip> DecodedClip::Get(const std::shared_ptr<Engine::AudioClip>& aClip,
                                                    std::string& aError)
{
    if (!aClip) {
        aError = "no clip";
        return nullptr;
    }
    auto& cache = Cache();
    auto it = cache.find(aClip.get());
    if (it != cache.end()) {
        // The key is a bare address, which a new clip may reuse after the old one is freed;
        // comparing the locked pointer rules out handing back the old clip's samples.
        if (it->second.Clip.lock() == aClip) {
            if (auto decoded = it->second.Decoded.lock()) {
                return decoded;
            }
        }
        cache.erase(it);
    }
    std::shared_ptr<const DecodedClip> result;
    if (aClip->GetFormat() == Engine::AudioClip::Format::Ogg) {
        result = DecodeOgg(aClip->GetEncodedBytes(), aError);
    } else {
        if (aClip->GetChannels() <= 0 || aClip->GetChannels() > MAX_CHANNELS || aClip->GetFrequency() <= 0 ||
            aClip->GetFrequency() > MAX_RATE) {
            aError = "WAV clip with an unsupported channel count or rate";
            return nullptr;
        }
        auto lent = std::shared_ptr<DecodedClip>(new DecodedClip());
        // Holds the clip, because _data below points into its samples and nothing is copied.
        lent->_lent = aClip;
        lent->_channels = aClip->GetChannels();
        lent->_rate = aClip->GetFrequency();
        // The division drops an incomplete last frame: 11 stereo samples make 5 frames.
        lent->_frames = static_cast<long long>(aClip->GetSamples().size()) / lent->_channels;
        lent->_data = aClip->GetSamples().data();
        result = lent;
    }
    // Failures are not cached, so the next call tries again. Expired entries are cleared out on
    // each insertion, which keeps the map from growing with clips no longer in use.
    if (result) {
        for (auto entry = cache.begin(); entry != cache.end();) {
            entry = entry->second.Decoded.expired() ? cache.erase(entry) : std::next(entry);
        }
        cache[aClip.get()] = CacheEntry{aClip, result};
    }
    return result;
}

// Samples already handed out stay valid, since their users own them; a later Get makes a new copy
// or view.
void DecodedClip::ClearCache()
{
    Cache().clear();
}

} // namespace Audio
