// The translation unit from which the precompiled header is made; it also keeps an empty library valid.
