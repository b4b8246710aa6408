# The guide screen and the programme details.
