#pragma once
// A named pipe (FIFO) at a path where the program may find one. Its other end is held by a
// thread that hands the given bytes to any reader that opens the pipe: a program that
// waits on it is then not stuck for ever, and the test can tell that it opened it at all.
#include <QFile>
#include <QString>

#include <atomic>
#include <csignal>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

class Rohrleitung {
public:
    Rohrleitung(const QString& pfad, QByteArray inhalt) : pfad_(QFile::encodeName(pfad)), inhalt_(std::move(inhalt))
    {
        std::signal(SIGPIPE, SIG_IGN); // a reader that leaves early must not end the test
        QFile::remove(pfad);
        angelegt_ = ::mkfifo(pfad_.constData(), 0644) == 0;
        EXPECT_TRUE(angelegt_) << pfad.toStdString();
        if (angelegt_)
            gegenstelle_ = std::thread([this] { bedienen(); });
    }
    ~Rohrleitung()
    {
        ende_ = true;
        if (gegenstelle_.joinable())
            gegenstelle_.join();
        ::unlink(pfad_.constData());
    }
    Rohrleitung(const Rohrleitung&) = delete;
    Rohrleitung& operator=(const Rohrleitung&) = delete;

    // How often a reader opened the pipe (and was given the bytes).
    int Geoeffnet() const { return geoeffnet_; }

private:
    void bedienen()
    {
        while (!ende_) {
            // Opening the writing end without waiting succeeds only while a reader waits.
            const int fd = ::open(pfad_.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                ++geoeffnet_;
                const int flags = ::fcntl(fd, F_GETFL);
                ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
                if (::write(fd, inhalt_.constData(), size_t(inhalt_.size())) < 0) {
                    // the reader went away: nothing more to hand it
                }
                ::close(fd);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }

    QByteArray pfad_;
    QByteArray inhalt_;
    bool angelegt_ = false;
    std::atomic<bool> ende_{false};
    std::atomic<int> geoeffnet_{0};
    std::thread gegenstelle_;
};
