/*
 * Changes the key in memory at once and passes the change to the keyring as an asynchronous job.
 * Failures are logged, and the key in memory stays as it was set.
 */
#include "desktop/Keychain.h"

#include <qt6keychain/keychain.h>
#include <QCoreApplication>
#include <QTimer>

namespace tresk {
namespace {

constexpr auto kService = "Tresk";
constexpr std::chrono::seconds kLongestWaitAtExit{3};

}  // namespace

// The jobs finish through the event loop, so it is kept running here. The timer also wakes a loop
// in which nothing else happens.
Keychain::~Keychain() {
    QTimer patience;
    patience.setSingleShot(true);
    patience.start(kLongestWaitAtExit);
    while (pending_changes_ > 0 && patience.isActive()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

void Keychain::read(std::function<void()> done) {
    auto* job = new QKeychain::ReadPasswordJob(kService);
    run(job, [this, job, done = std::move(done)] {
        // A key set or removed while the read was under way is newer than its answer, which is
        // then dropped.
        if (!changed_ && job->error() == QKeychain::NoError) key_ = job->textData().toStdString();
        done();
    });
}

void Keychain::set_session_key(const std::string& key) {
    key_ = key;
    auto* job = new QKeychain::WritePasswordJob(kService);
    job->setTextData(QString::fromStdString(key));
    change(job);
}

void Keychain::remove_session_key() {
    key_.reset();
    change(new QKeychain::DeletePasswordJob(kService));
}

void Keychain::change(QKeychain::Job* job) {
    changed_ = true;
    ++pending_changes_;
    run(job, [this] { --pending_changes_; });
}

// Jobs run in the order of their start, and delete themselves.
void Keychain::run(QKeychain::Job* job, std::function<void()> done) {
    job->setKey(entry_);
    job->setInsecureFallback(false);
    QObject::connect(job, &QKeychain::Job::finished, &connections_,
                     [this, job, done = std::move(done)] {
                         if (job->error())
                             log_.write("Keyring: " + job->errorString().toStdString());
                         // Runs after a failure too, or pending_changes_ would never return to
                         // zero.
                         done();
                     });
    job->start();
}

}  // namespace tresk
