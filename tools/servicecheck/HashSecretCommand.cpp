#include "tools/servicecheck/HashSecretCommand.h"

#include "src/services/auth/AccessSecrets.h"
#include "src/services/auth/AuthCrypto.h"

#include "platform/engine/JsonLimited.h"
#include "platform/os/CommandLine.h"
#include "platform/os/Files.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <iostream>
#include <memory>
#include <ostream>

namespace {

struct Values {
    std::string Kind;
    std::string File;
};

} // namespace

ServiceCheck::Subcommand HashSecretCommand()
{
    auto values = std::make_shared<Values>();
    return {
        "hash-secret", "write the salted digest of a code read from the standard input into the access-secrets file",
        [values](CLI::App& aCommand) {
            aCommand.add_option("kind", values->Kind, "inStorePassword, oneUnitPassword or accessCode")
                ->required()
                ->check(CLI::IsMember({"inStorePassword", "oneUnitPassword", "accessCode"}));
            aCommand.add_option("--file", values->File, "the access-secrets file (created when missing)")->required();
        },
        [values](ServiceCheck::Context& aContext) {
            std::string code;
            std::getline(std::cin, code);
            if (!code.empty() && code.back() == '\r') {
                code.pop_back();
            }
            if (code.empty()) {
                aContext.Err << "bikeloft-services: no code on the standard input\n";
                return 2;
            }
            nlohmann::json file = nlohmann::json::object();
            if (std::filesystem::exists(values->File)) {
                const std::optional<std::string> text = Os::ReadFile(values->File);
                file = text ? Engine::ReadJsonLimited(*text, Engine::JsonKind::Document, "access secrets")
                            : nlohmann::json();
                if (!file.is_object()) {
                    aContext.Err << "bikeloft-services: " << values->File << " is no JSON object; left alone\n";
                    return 1;
                }
            }
            const auto secret = *AccessSecrets::SecretOf(values->Kind);
            file = AccessSecrets::WithEntry(file, secret, AuthCrypto::HashPassword(code));
            std::string error;
            if (!Os::WriteFileAtomic(values->File, file.dump(2) + "\n",
                                     std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                     &error)) {
                aContext.Err << "bikeloft-services: " << values->File << " not written: " << error << "\n";
                return 1;
            }
            aContext.Out << nlohmann::json{{"file", values->File}, {"written", values->Kind}}.dump(2) << "\n";
            return 0;
        }};
}
