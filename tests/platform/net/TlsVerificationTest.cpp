/*
 * Checks the client's certificate and protocol checks against real TLS servers on the loopback
 * address. Each test writes a short-lived certificate and its key into the fixture's folder,
 * starts a server with them, and points the client's CaFile setting at the same certificate to
 * make it acceptable. The client settings are shared by the requests of a test, so they have to be
 * set before the request they are meant for is sent. Refusals are told apart by failure kind and
 * by error text, not just by the request having failed.
 */
#include "NetTestSupport.h"

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <cstdio>

namespace NetTest {
namespace {

// A self-signed certificate for aAltName ("IP:127.0.0.1", "DNS:other.example")
// written as PEM files, so that a local TLS server can be trusted or not.
bool MakeCertificate(const std::string& aAltName, const fs::path& aCertFile, const fs::path& aKeyFile)
{
    // Either allocation may yield null; the steps below are then skipped, and the two free calls
    // at the end accept null.
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* cert = X509_new();
    bool ok = key && cert;
    if (ok) {
        // The field counts from zero, so 2 stands for X.509 version 3, the first version that can
        // carry the extension added below.
        X509_set_version(cert, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
        // Valid from one hour ago to one hour ahead, so the start does not depend on the exact
        // second of the handshake.
        X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
        X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
        X509_set_pubkey(cert, key);
        X509_NAME* name = X509_get_subject_name(cert);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("bikeloft test"),
                                   -1, -1, 0);
        // Issuer equals subject, which together with signing by its own key makes the certificate
        // self-signed. That is why the same file can serve as the client's CA file.
        X509_set_issuer_name(cert, name);
        X509V3_CTX context;
        X509V3_set_ctx_nodb(&context);
        X509V3_set_ctx(&context, cert, cert, nullptr, nullptr, 0);
        // The host is matched against this extension; the common name set above is no host name at
        // all. The context names the certificate as both issuer and subject.
        X509_EXTENSION* san = X509V3_EXT_conf_nid(nullptr, &context, NID_subject_alt_name, aAltName.c_str());
        ok = san && X509_add_ext(cert, san, -1) == 1;
        // X509_add_ext stores a copy, so this extension is freed whether or not adding it worked;
        // freeing null does nothing.
        X509_EXTENSION_free(san);
        // Signing comes last because the signature covers the fields and the extension set before.
        // The call returns the signature's length, hence the test for more than zero.
        ok = ok && X509_sign(cert, key, EVP_sha256()) > 0;
    }
    if (ok) {
        FILE* certOut = std::fopen(aCertFile.c_str(), "w");
        FILE* keyOut = std::fopen(aKeyFile.c_str(), "w");
        ok = certOut && keyOut && PEM_write_X509(certOut, cert) == 1 &&
             PEM_write_PrivateKey(keyOut, key, nullptr, nullptr, 0, nullptr, nullptr) == 1;
        // The handles are closed one by one since either open may have failed alone. Closing also
        // flushes the PEM text before a server reads the files.
        if (certOut)
            std::fclose(certOut);
        if (keyOut)
            std::fclose(keyOut);
    }
    X509_free(cert);
    EVP_PKEY_free(key);
    return ok;
}

// An HTTPS server on a thread of its own, serving one small JSON document for as long as the
// object lives.
class TlsServer {
public:
    TlsServer(const fs::path& aCert, const fs::path& aKey) : _server(aCert.c_str(), aKey.c_str())
    {
        _server.Get("/feed.json", [](const httplib::Request&, httplib::Response& aResponse) {
            aResponse.set_content("{}", "application/json");
        });
        // Short waits so that stopping does not sit out a refused handshake.
        _server.set_read_timeout(0, 200000);
        _server.set_keep_alive_timeout(1);
        // Binding happens before the thread starts, so the system-chosen port is known to Url() as
        // soon as the constructor returns. The listening call blocks and therefore runs on the
        // thread.
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
        // Waits until the server reports that it is running, for 500 rounds of 2 ms, about one
        // second at most.
        for (int i = 0; i < 500 && !_server.is_running(); ++i)
            std::this_thread::sleep_for(2ms);
    }
    ~TlsServer()
    {
        // Stopping makes the blocking listen call return, and the join then waits for the thread
        // to finish; destroying a thread that is still joinable would end the process.
        while (_server.is_running())
            _server.stop();
        _thread.join();
    }
    std::string Url() const { return "https://127.0.0.1:" + std::to_string(_port) + "/feed.json"; }
    // Lets a test narrow the protocol range of the server before a client connects.
    SSL_CTX* GetContext() { return _server.ssl_context(); }

private:
    httplib::SSLServer _server;
    std::thread _thread;
    int _port = 0;
};

class TlsVerificationTest : public StubFixture {};

TEST_F(TlsVerificationTest, PeerAndHostAreAlwaysVerified)
{
    const fs::path goodCert = _root / "good.pem", goodKey = _root / "good.key";
    const fs::path otherCert = _root / "other.pem", otherKey = _root / "other.key";
    ASSERT_TRUE(MakeCertificate("IP:127.0.0.1", goodCert, goodKey));
    ASSERT_TRUE(MakeCertificate("DNS:other.example", otherCert, otherKey));

    {
        // Not trusted: refused.
        TlsServer server(goodCert, goodKey);
        auto untrusted = Net::WebRequest::Get(server.Url());
        EXPECT_FALSE(untrusted->SendBlocking());
        EXPECT_EQ(untrusted->GetResult(), Net::WebRequestResult::ConnectionError);
        EXPECT_NE(untrusted->GetError().find("certificate"), std::string::npos) << untrusted->GetError();
        EXPECT_EQ(untrusted->GetText(), "");
        EXPECT_EQ(untrusted->GetFailureKind(), Net::FailureKind::TlsTrust);

        // Trusted through the CA file setting: accepted, asynchronously as well.
        Net::HttpSettings settings = Net::WebClient::GetSettings();
        // The settings are read, changed in one field and set again, so the other values stay as
        // they were.
        settings.CaFile = goodCert.string();
        Net::WebClient::SetSettings(settings);
        auto trusted = Net::WebRequest::Get(server.Url());
        trusted->SendWebRequest();
        ASSERT_TRUE(PumpUntilDone(*trusted));
        EXPECT_EQ(trusted->GetResult(), Net::WebRequestResult::Success) << trusted->GetError();
        EXPECT_EQ(trusted->GetText(), "{}");
    }
    {
        // Trusted, but issued for another host: refused.
        TlsServer server(otherCert, otherKey);
        Net::HttpSettings settings = Net::WebClient::GetSettings();
        // This self-signed certificate is now its own accepted authority, so the chain holds and
        // just the name can fail: it was issued for other.example while the request goes to
        // 127.0.0.1. The error is expected to name the address asked for.
        settings.CaFile = otherCert.string();
        Net::WebClient::SetSettings(settings);
        auto wrongHost = Net::WebRequest::Get(server.Url());
        EXPECT_FALSE(wrongHost->SendBlocking());
        EXPECT_EQ(wrongHost->GetResult(), Net::WebRequestResult::ConnectionError);
        EXPECT_NE(wrongHost->GetError().find("127.0.0.1"), std::string::npos) << wrongHost->GetError();
    }
}

TEST_F(TlsVerificationTest, OlderProtocolsThanTheMinimumAreRefused)
{
    const fs::path cert = _root / "good.pem", key = _root / "good.key";
    ASSERT_TRUE(MakeCertificate("IP:127.0.0.1", cert, key));
    TlsServer server(cert, key);
    // A server that speaks at most TLS 1.2.
    ASSERT_EQ(SSL_CTX_set_max_proto_version(server.GetContext(), TLS1_2_VERSION), 1);
    Net::HttpSettings settings = Net::WebClient::GetSettings();
    settings.CaFile = cert.string();
    // The minimum equals the server's maximum, so both sides meet at exactly one version, TLS 1.2,
    // and the request must pass.
    EXPECT_EQ(settings.MinTlsVersion, Net::TlsVersion::Tls12);
    Net::WebClient::SetSettings(settings);
    auto atMinimum = Net::WebRequest::Get(server.Url());
    EXPECT_TRUE(atMinimum->SendBlocking()) << atMinimum->GetError();

    // With a minimum of 1.3 against a maximum of 1.2 no common version is left. The certificate is
    // still accepted, so the kind must be TlsChannel and not TlsTrust.
    settings.MinTlsVersion = Net::TlsVersion::Tls13;
    Net::WebClient::SetSettings(settings);
    auto belowMinimum = Net::WebRequest::Get(server.Url());
    EXPECT_FALSE(belowMinimum->SendBlocking());
    EXPECT_EQ(belowMinimum->GetFailureKind(), Net::FailureKind::TlsChannel) << belowMinimum->GetError();
}

} // namespace
} // namespace NetTest
