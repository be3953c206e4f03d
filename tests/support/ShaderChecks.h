#pragma once

#include "platform/render/Shader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <initializer_list>
#include <string>

namespace Testing {

// Every shader the library names, aExpected among them, found and
// supported both at full quality and at the lowered level (LOD 400); full
// quality is set again afterwards.
inline void ExpectEveryShaderSupported(std::initializer_list<const char*> aExpected)
{
    const auto names = Render::Shader::GetBuiltinNames();
    for (const char* expected : aExpected) {
        EXPECT_NE(std::find(names.begin(), names.end(), expected), names.end()) << expected;
    }
    for (int lod : {INT_MAX, 400}) {
        Render::Shader::SetGlobalMaximumLOD(lod);
        for (const std::string& name : names) {
            auto shader = Render::Shader::Find(name);
            EXPECT_TRUE(shader) << name;
            EXPECT_TRUE(shader && shader->IsSupported()) << name << " at LOD " << lod;
        }
    }
    Render::Shader::SetGlobalMaximumLOD(INT_MAX);
}

} // namespace Testing
