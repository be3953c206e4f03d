/*
 * Groups the three parts of an item's data behind shared pointers, so copying the group copies the
 * pointers and both copies refer to the same parts.
 */
#pragma once

#include "src/reviewtool/records/SessionItemDataCameraVO.h"
#include "src/reviewtool/records/SessionItemDataConfigurationVO.h"
#include "src/reviewtool/records/SessionItemDataMetaVO.h"

#include <memory>

// Configuration, camera and metadata of one item.
class SessionItemDataVO {
public:
    // Creates all three parts with their defaults, so they can be filled in without a null check.
    SessionItemDataVO()
        : camera(std::make_shared<SessionItemDataCameraVO>()),
          configuration(std::make_shared<SessionItemDataConfigurationVO>()),
          metadata(std::make_shared<SessionItemDataMetaVO>())
    {}
    // Keeps the pointers as given, so a part passed as null stays null.
    SessionItemDataVO(std::shared_ptr<SessionItemDataCameraVO> aCamera,
                      std::shared_ptr<SessionItemDataConfigurationVO> aConfiguration,
                      std::shared_ptr<SessionItemDataMetaVO> aMetadata)
        : camera(std::move(aCamera)), configuration(std::move(aConfiguration)), metadata(std::move(aMetadata))
    {}

    std::shared_ptr<SessionItemDataCameraVO> camera;
    std::shared_ptr<SessionItemDataConfigurationVO> configuration;
    std::shared_ptr<SessionItemDataMetaVO> metadata;
};
