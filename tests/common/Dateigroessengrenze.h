#pragma once
// A file-size limit for the writers' failure paths: while it lives every write beyond
// the limit fails (EFBIG), as on a full disk, and SIGXFSZ is ignored as the program
// does at start.
#include <csignal>
#include <sys/resource.h>

class Dateigroessengrenze {
public:
    explicit Dateigroessengrenze(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &alt_);
        alterHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit neu = alt_;
        neu.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &neu);
    }
    ~Dateigroessengrenze()
    {
        setrlimit(RLIMIT_FSIZE, &alt_);
        std::signal(SIGXFSZ, alterHandler_);
    }
    Dateigroessengrenze(const Dateigroessengrenze&) = delete;
    Dateigroessengrenze& operator=(const Dateigroessengrenze&) = delete;

private:
    rlimit alt_{};
    void (*alterHandler_)(int) = nullptr;
};
