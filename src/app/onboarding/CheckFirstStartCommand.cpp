/*
 * Merges an online migration rule into the stored user settings, then lets those settings decide
 * which view note goes out, at most one per run. Because the rule is copied into the settings,
 * MigrationMediator can take its texts and buttons from there, and its close button can influence
 * the next check.
 */
#include "src/app/onboarding/CheckFirstStartCommand.h"

#include "src/shell/model/ViewNotes.h"
#include "src/services/UserProfileProxy.h"
#include "src/services/WebApiProxy.h"

namespace Bikeloft {

void CheckFirstStartCommand::Execute()
{
    auto* profile = Retrieve<UserProfileProxy>();
    auto* web = Retrieve<WebApiProxy>();
    if (profile && web && profile->UserSettings) {
        UserSettingsVO& settings = *profile->UserSettings;
        web->UpdateSystemInfoData();
        const WebApiProxy::MigrationDataVO& rule = web->MigrationData;
        if (rule.online) {
            settings.MigrationEnabled = rule.enabled;
            if (rule.enabled) {
                // Compared before MigrationID is overwritten below. A notice closed under the same
                // id stays closed unless the rule blocks; a new id opens it again.
                if (settings.MigrationID != rule.id || rule.blocking) {
                    settings.MigrationClosed = false;
                }
                settings.MigrationID = rule.id;
                settings.MigrationBlocking = rule.blocking;
                settings.MigratioTitle = rule.titleLabel;
                settings.MigrationSubTitle = rule.subtitleLabel;
                // An empty address leaves the one stored earlier in place.
                if (!rule.googleplayurl.empty()) {
                    settings.MigrationAppUrl = rule.googleplayurl;
                }
            } else {
                // Lets a rule that is switched on again show its notice, even under an id the user
                // had closed.
                settings.MigrationClosed = false;
            }
            profile->SaveSettings();
        }
        if (settings.MigrationEnabled && (settings.MigrationBlocking || !settings.MigrationClosed)) {
            SendNotification(ViewNotes::SHOW_MIGRATION_POPUP);
            // FirstStartup is left as it is, so a pending onboarding can still open on a later
            // run.
            return;
        }
    }
    if (!profile || !profile->UserSettings) {
        return;
    }
    if (profile->UserSettings->FirstStartup) {
        SendNotification(ViewNotes::SHOW_ONBOARDING_OVERLAY);
    }
}

} // namespace Bikeloft
