/*
 * Keeps a text log of queue calls in order, such as "StartQueue(true)" then "StopQueue", without
 * running a queue.
 */
#include "src/app/worldmap/OfflineStorageProxy.h"

OfflineStorageProxy::OfflineStorageProxy() : Mvc::Proxy(NAME)
{}

void OfflineStorageProxy::Init()
{
    _calls.emplace_back("Init");
}

void OfflineStorageProxy::StartQueue(bool aForced)
{
    _calls.push_back(std::string("StartQueue(") + (aForced ? "true" : "false") + ")");
}

void OfflineStorageProxy::StopQueue()
{
    _calls.emplace_back("StopQueue");
}
